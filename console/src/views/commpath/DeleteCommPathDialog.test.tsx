import { act, configure, fireEvent, waitFor } from '@testing-library/react';
import type { CommPath } from '../../core/api/types';
import { setSignInProgress } from '../../core/auth/userActions';
import { createAppStore } from '../../core/store/store';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';
import { installFakeNodes } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { DeleteCommPathDialog } from './DeleteCommPathDialog';

// jsdom lacks CSS.escape, which the dialog frame uses for its drag handle.
const withCss = globalThis as { CSS?: { escape?: (value: string) => string } };
if (!withCss.CSS?.escape) withCss.CSS = { escape: (value: string) => value.replace(/[^\w-]/g, (c) => `\\${c}`) };

const path = (sys: string, local: string, remote: string): CommPath =>
  ({ sys, local_ip: local, remote_ip: remote, priority: 1, type: 'TCP', state: 'ALIVE' });

function pathStore() {
  const store = createAppStore();
  const names = ['n1', 'n2'];
  const commpaths: Record<string, CommPath[]> = { n1: [path('n2', '10.0.0.1', '10.0.0.2')], n2: [path('n1', '10.0.0.2', '10.0.0.1')] };
  const entries = names.map((name) => ({
    system: { name },
    status: { systems: names.map((n) => ({ name: n, state: 'ALIVE' })), resources: [] },
    commpaths: commpaths[name],
  }));
  store.dispatch(fetchAllStatus.fulfilled({ entries, names, clearOrder: false } as never, 'fixture', 'n1'));
  for (const name of names) store.dispatch(setSignInProgress({ server: name, progress: 'Authenticated' }));
  return store;
}

let restore: () => void = () => undefined;
afterEach(() => restore());
configure({ asyncUtilTimeout: 10000 });

describe('DeleteCommPathDialog', () => {
  it('shows its result only once the reload it was given has finished', async () => {
    const fake = installFakeNodes(({ method }) => (method === 'DELETE' ? { data: { message: 'deleted' } } : undefined));
    restore = fake.restore;
    let reloaded: () => void = () => undefined;
    const onReload = vi.fn(() => new Promise<void>((resolve) => { reloaded = resolve; }));
    renderWithApp(<DeleteCommPathDialog open server="n1" onCancel={() => undefined} onReload={onReload} />, pathStore());
    const dialog = () => document.getElementById('deleteCommPathDialog') as HTMLElement;

    fireEvent.click(await waitFor(() => document.querySelector('.pathCheckbox input') as HTMLElement));
    fireEvent.click(document.getElementById('deleteCommPathConfirm') as HTMLElement);
    fireEvent.click(document.getElementById('deleteCommPathDelete') as HTMLElement);
    await waitFor(() => expect(onReload).toHaveBeenCalledTimes(1));
    expect(fake.sent.filter((request) => request.method === 'DELETE').map((request) => request.node)).toEqual(['n1', 'n2']);
    expect(dialog().dataset.state).toBe('inprogress');

    await act(async () => reloaded());
    await waitFor(() => expect(dialog().dataset.state).toBe('success'));
  }, 30000);
});
