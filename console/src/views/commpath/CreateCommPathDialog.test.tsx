import { act, configure, fireEvent, screen, waitFor } from '@testing-library/react';
import type { CommPath } from '../../core/api/types';
import { setSignInProgress } from '../../core/auth/userActions';
import { createAppStore } from '../../core/store/store';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';
import { installFakeNodes } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { CreateCommPathDialog } from './CreateCommPathDialog';

// jsdom lacks CSS.escape, which the dialog frame uses for its drag handle.
const withCss = globalThis as { CSS?: { escape?: (value: string) => string } };
if (!withCss.CSS?.escape) withCss.CSS = { escape: (value: string) => value.replace(/[^\w-]/g, (c) => `\\${c}`) };

const path = (sys: string, local: string, remote: string, priority: number): CommPath =>
  ({ sys, local_ip: local, remote_ip: remote, priority, type: 'TCP', state: 'ALIVE' });

function pathStore(commpaths: Record<string, CommPath[]>) {
  const store = createAppStore();
  const names = ['n1', 'n2', 'n3'];
  const entries = names.map((name) => ({
    system: { name },
    status: { systems: names.map((n) => ({ name: n, state: 'ALIVE' })), resources: [] },
    commpaths: commpaths[name] ?? [],
  }));
  store.dispatch(fetchAllStatus.fulfilled({ entries, names, clearOrder: false } as never, 'fixture', 'n1'));
  for (const name of names) store.dispatch(setSignInProgress({ server: name, progress: 'Authenticated' }));
  return store;
}

let restore: () => void = () => undefined;
afterEach(() => restore());

async function choose(fieldId: string, option: string) {
  fireEvent.mouseDown(document.querySelector(`#${fieldId}`) as HTMLElement);
  await act(async () => {
    fireEvent.click(await screen.findByRole('option', { name: option }));
  });
}

const confirmDisabled = () => (document.getElementById('createCommPathConfirm') as HTMLButtonElement).disabled;
const priority = () => (document.querySelector('#createPriority') as HTMLInputElement);

// Menus and dialogs render slowly in jsdom on a loaded machine.
const SLOW_MS = 30000;
configure({ asyncUtilTimeout: 10000 });

describe('CreateCommPathDialog', () => {
  beforeEach(() => {
    const fake = installFakeNodes(({ node, path: route }) =>
      route === '/commpath/available-ip' ? { data: [`10.0.0.${node.slice(1)}`, `192.168.0.${node.slice(1)}`] } : undefined);
    restore = fake.restore;
  });

  it('proposes the next free priority towards the remote server and validates it', async () => {
    renderWithApp(
      <CreateCommPathDialog open server="n1" onCancel={() => undefined} onReload={() => undefined} />,
      pathStore({ n1: [path('n2', 'a', 'b', 1), path('n2', 'c', 'd', 2), path('n3', 'a', 'e', 1)] }),
    );
    expect(priority().disabled).toBe(true);
    await choose('createRemoteServer', 'n2');
    await waitFor(() => expect(priority().value).toBe('3'));
    await choose('createLocalIp', '10.0.0.1');
    await choose('createRemoteIp', '10.0.0.2');
    expect(confirmDisabled()).toBe(false);
    for (const [value, valid] of [['0', false], ['100', false], ['abc', false], ['99', true]] as const) {
      fireEvent.change(priority(), { target: { value } });
      expect(confirmDisabled()).toBe(!valid);
      expect(screen.queryByText('Enter a whole number from 1 to 99.') === null).toBe(valid);
    }
  }, SLOW_MS);

  it('marks the same server as local and remote and keeps Confirm disabled', async () => {
    renderWithApp(<CreateCommPathDialog open server="n1" onCancel={() => undefined} onReload={() => undefined} />, pathStore({}));
    await choose('createRemoteServer', 'n1');
    await choose('createLocalIp', '10.0.0.1');
    await choose('createRemoteIp', '192.168.0.1');
    expect(priority().value).toBe('1');
    expect(screen.getByText('The local and remote server must differ.')).toBeTruthy();
    expect(confirmDisabled()).toBe(true);
  }, SLOW_MS);
});
