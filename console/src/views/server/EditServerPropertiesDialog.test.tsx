import { act, configure, fireEvent, screen, waitFor } from '@testing-library/react';
import { setSignInProgress } from '../../core/auth/userActions';
import { setStoredSelectedServer } from '../../core/shell/uiSlice';
import { createAppStore } from '../../core/store/store';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';
import { installFakeNodes } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { EditServerPropertiesDialog } from './EditServerPropertiesDialog';

// jsdom lacks CSS.escape, which the dialog frame uses for its drag handle.
const withCss = globalThis as { CSS?: { escape?: (value: string) => string } };
if (!withCss.CSS?.escape) withCss.CSS = { escape: (value: string) => value.replace(/[^\w-]/g, (c) => `\\${c}`) };

const policies = {
  shutdown_strategy: 'switchover',
  failover: {
    n1: { confirm_failover: false, block_failover: false },
    n2: { confirm_failover: false, block_failover: true },
    n3: { confirm_failover: null, block_failover: false },
  },
};

function signedInStore() {
  const store = createAppStore();
  const names = ['n1', 'n2', 'n3'];
  const entries = names.map((name) => ({
    system: { name },
    status: { systems: names.map((n) => ({ name: n, state: 'ALIVE' })), resources: [] },
  }));
  store.dispatch(fetchAllStatus.fulfilled({ entries, names, clearOrder: false } as never, 'fixture', 'n1'));
  for (const name of names) store.dispatch(setSignInProgress({ server: name, progress: 'Authenticated' }));
  return store;
}

let restore: () => void = () => undefined;
afterEach(() => restore());

function openDialog(patchFails = false) {
  const fake = installFakeNodes(({ method, path }) => {
    if (method === 'PATCH' && patchFails) return { status: 400, data: { message: 'refused by the node' } };
    if (method === 'GET' && path === '/server') return { data: { name: 'n1', state: 'ALIVE', policies } };
    if (method === 'GET' && path === '/qv') return { data: { qvname: 'Quorvane for Linux', qvver: '10.2.1' } };
    if (method === 'PATCH') return { data: { message: `${path.split('/').pop()} updated on n1.` } };
    return undefined;
  });
  restore = fake.restore;
  const view = renderWithApp(<EditServerPropertiesDialog open server="n1" onCancel={() => undefined} />, signedInStore());
  return { ...view, fake };
}

const row = (server: string) => document.querySelector(`.editFailoverRow[data-server="${server}"]`) as HTMLElement;
const button = (selector: string, within: ParentNode = document) => within.querySelector(selector) as HTMLButtonElement;

// Dialogs render slowly in jsdom on a loaded machine.
const SLOW_MS = 30000;
configure({ asyncUtilTimeout: 10000 });

describe('EditServerPropertiesDialog', () => {
  it('keeps Execute disabled until something changes, and the own confirm-failover fixed', async () => {
    openDialog();
    await waitFor(() => expect(row('n1')).not.toBeNull());
    expect(button('#editServerPropertiesExecute').disabled).toBe(true);
    expect(button('.confirm_failover-on', row('n1')).disabled).toBe(true);
    expect(button('.block_failover-on', row('n1')).disabled).toBe(false);
    expect(row('n3').querySelector('.confirm_failover')?.textContent).toBe('Unknown');

    fireEvent.click(button('.block_failover-on', row('n2')));
    expect(button('#editServerPropertiesExecute').disabled).toBe(true);
    fireEvent.click(button('.block_failover-off', row('n2')));
    expect(button('#editServerPropertiesExecute').disabled).toBe(false);
    fireEvent.click(button('.block_failover-on', row('n2')));
    expect(button('#editServerPropertiesExecute').disabled).toBe(true);
  }, SLOW_MS);

  it('sends the failover difference first, then the strategy, and lists both answers in order', async () => {
    const { fake } = openDialog();
    await waitFor(() => expect(row('n2')).not.toBeNull());
    fireEvent.click(button('.confirm_failover-on', row('n2')));
    fireEvent.click(button('#strategy-do_not_switchover'));
    await act(async () => {
      fireEvent.click(button('#editServerPropertiesExecute'));
    });
    await waitFor(() => expect(document.getElementById('editServerPropertiesSuccess')).not.toBeNull());
    const patches = fake.sent.filter((request) => request.method === 'PATCH');
    expect(patches.map((request) => [request.path, request.body])).toEqual([
      ['/server/policy/failover', { n2: { confirm_failover: true } }],
      ['/server/policy/shutdown_strategy', { shutdown_strategy: 'do_not_switchover' }],
    ]);
    const lines = [...document.querySelectorAll('.resultMessage')].map((line) => line.textContent);
    expect(lines).toEqual(['failover updated on n1.', 'shutdown_strategy updated on n1.']);
    expect(screen.getByText('The properties of n1 were updated.')).toBeTruthy();
  }, SLOW_MS);

  it('after a failed update returns to editing only once the errors are dismissed', async () => {
    openDialog(true);
    await waitFor(() => expect(row('n2')).not.toBeNull());
    fireEvent.click(button('.block_failover-off', row('n2')));
    await act(async () => {
      fireEvent.click(button('#editServerPropertiesExecute'));
    });
    await waitFor(() => expect(document.getElementById('editServerPropertiesFailed')).not.toBeNull());
    expect(screen.getByText('Failed to update the properties of n1.')).toBeTruthy();
    expect(document.querySelector('#errorNotification')?.textContent).toContain('refused by the node');

    fireEvent.click(button('#editServerPropertiesContinue'));
    expect(document.getElementById('editServerPropertiesFailed')).not.toBeNull();
    fireEvent.click(button('#errorNotification button[aria-label="Close"]'));
    fireEvent.click(button('#editServerPropertiesContinue'));
    await waitFor(() => expect(row('n2')).not.toBeNull());
  }, SLOW_MS);

  it('edits exactly the server it was opened for; late answers for other servers are ignored', async () => {
    // n1 is selected on the page and answers slowly; the dialog is opened for n2.
    const gates: Record<string, () => void> = {};
    const gate = (name: string) => new Promise<void>((resolve) => { gates[name] = resolve; });
    const slow: Record<string, Promise<void>> = { n1: gate('n1'), n3: gate('n3') };
    const fake = installFakeNodes(({ node, method, path }) => {
      if (method === 'GET' && path === '/server') {
        return { after: slow[node], data: { name: node, state: 'ALIVE', policies: { ...policies, shutdown_strategy: node === 'n2' ? 'do_not_switchover' : 'switchover' } } };
      }
      if (method === 'PATCH') return { data: { message: `updated on ${node}.` } };
      return undefined;
    });
    restore = fake.restore;
    const store = signedInStore();
    store.dispatch(setStoredSelectedServer('n1'));
    renderWithApp(<EditServerPropertiesDialog open server="n2" onCancel={() => undefined} />, store);

    await waitFor(() => expect(row('n2')).not.toBeNull());
    await act(async () => gates.n1());
    expect(fake.sent.filter((request) => request.path === '/server').map((request) => request.node)).toEqual(['n2']);
    expect(store.getState().qv.editServerProperties.template_server).toBe('n2');
    expect(button('#strategy-do_not_switchover').getAttribute('aria-pressed')).toBe('true');
    expect(button('.confirm_failover-on', row('n2')).disabled).toBe(true);
    expect(button('.confirm_failover-on', row('n1')).disabled).toBe(false);

    // Picking n3 (slow) and back to n2 leaves n3's answer pending; it must not replace n2's form.
    fireEvent.mouseDown(screen.getByRole('combobox'));
    await act(async () => {
      fireEvent.click(await screen.findByRole('option', { name: 'n3' }));
    });
    fireEvent.mouseDown(screen.getByRole('combobox'));
    await act(async () => {
      fireEvent.click(await screen.findByRole('option', { name: 'n2' }));
    });
    await waitFor(() => expect(button('#strategy-do_not_switchover').getAttribute('aria-pressed')).toBe('true'));
    await act(async () => gates.n3());
    expect(store.getState().qv.editServerProperties.template_server).toBe('n2');
    expect(button('#strategy-do_not_switchover').getAttribute('aria-pressed')).toBe('true');

    fireEvent.click(button('.block_failover-off', row('n2')));
    await act(async () => {
      fireEvent.click(button('#editServerPropertiesExecute'));
    });
    await waitFor(() => expect(document.getElementById('editServerPropertiesSuccess')).not.toBeNull());
    expect(fake.sent.filter((request) => request.method === 'PATCH').map((request) => request.node)).toEqual(['n2']);
  }, SLOW_MS);

  it('disables its close mark while a request is pending', async () => {
    let answer: () => void = () => undefined;
    const pending = new Promise<void>((resolve) => { answer = resolve; });
    const fake = installFakeNodes(({ method, path }) => {
      if (method === 'GET' && path === '/server') return { after: pending, data: { name: 'n1', state: 'ALIVE', policies } };
      return undefined;
    });
    restore = fake.restore;
    const onCancel = vi.fn();
    renderWithApp(<EditServerPropertiesDialog open server="n1" onCancel={onCancel} />, signedInStore());
    const mark = () => screen.getByRole('button', { name: 'Close' }) as HTMLButtonElement;
    await waitFor(() => expect(document.getElementById('editServerPropertiesLoading')).not.toBeNull());
    expect(mark().disabled).toBe(true);
    await act(async () => answer());
    await waitFor(() => expect(mark().disabled).toBe(false));
    fireEvent.click(mark());
    expect(onCancel).toHaveBeenCalledTimes(1);
  }, SLOW_MS);
});
