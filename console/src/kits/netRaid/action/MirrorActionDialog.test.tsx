import '../../../operations/test/jsdomDialogs';
import { fireEvent, waitFor } from '@testing-library/react';
import type { StatusRecord } from '../../../core/api/types';
import { createAppStore } from '../../../core/store/store';
import { installFakeNodes, type FakeAnswer } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { MirrorActionDialog } from './MirrorActionDialog';

let restore: () => void = () => undefined;
afterEach(() => restore());

const mirror = (server: string, state: string, kitState: string, others: string[]) => ({
  tag: 'md', application: 'scsi', resource: 'netraid', state, kit_state: kitState, dependencies: { parents: [], children: [] },
  equivalencies: others.map((o) => ({ local_sys: server, local_tag: 'md', remote_sys: o, remote_tag: 'md' })),
});

function storeWith(resources: Record<string, ReturnType<typeof mirror>>) {
  const store = createAppStore();
  for (const [server, record] of Object.entries(resources)) {
    const status: StatusRecord = { systems: [], resources: [record] };
    store.dispatch({ type: 'qv/fetchOneNodeStatus/fulfilled', payload: { system: { name: server }, status, commpaths: [] } });
  }
  return store;
}

function open(type: string, server: string, route: (method: string, path: string) => FakeAnswer | undefined, store: ReturnType<typeof createAppStore>) {
  const fake = installFakeNodes(({ method, path }) => route(method, path));
  restore = fake.restore;
  const onReload = vi.fn();
  renderWithApp(<MirrorActionDialog open server={server} resource="md" type={type} onCancel={() => undefined} onReload={onReload} />, store);
  return { fake, onReload };
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const done = 'step\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n';

describe('Mirror Action', () => {
  it('pauses from a target by asking the source, with the target as the only entry', async () => {
    const store = storeWith({ n1: mirror('n1', 'ISP', 'ISP', ['n2']), n2: mirror('n2', 'OSU', 'InSync', ['n1']) });
    const { fake, onReload } = open('pause-mirror', 'n2', (method) => (method === 'POST' ? { data: done } : undefined), store);
    await waitFor(() => expect(byId('mirrorConfirmTargets').textContent).toBe('n2'));
    expect(byId('mirrorPauseWarning')).not.toBeNull();
    expect((byId('MirrorAction_BackButton') as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(byId('MirrorAction_ExecuteButton'));
    await waitFor(() => expect(byId('mirrorActionSuccess')).not.toBeNull());
    expect(fake.sent.find((r) => r.method === 'POST')).toMatchObject({ node: 'n1', path: '/resource/md/action/pause-mirror', body: { target_list: ['n2'] } });
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it('chooses among several targets, and ends failed with a notice when the node refuses', async () => {
    const store = storeWith({
      n1: mirror('n1', 'ISP', 'ISP', ['n2', 'n3']), n2: mirror('n2', 'OSU', 'Paused', ['n1', 'n3']), n3: mirror('n3', 'OSU', 'InSync', ['n1', 'n2']),
    });
    const { fake } = open('resume-mirror', 'n1', (method, path) => {
      if (path.endsWith('/target_list/choices')) return { data: { choices: ['n2', 'n3'] } };
      if (method === 'POST') return { status: 400, data: { message: 'no' } };
      return undefined;
    }, store);
    await waitFor(() => expect(byId('mirrorTarget-n3')).not.toBeNull());
    expect((byId('MirrorAction_NextButton') as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(byId('mirrorTarget-n2'));
    fireEvent.click(byId('MirrorAction_NextButton'));
    await waitFor(() => expect(byId('mirrorConfirmTargets').textContent).toBe('n2'));
    expect((byId('MirrorAction_BackButton') as HTMLButtonElement).disabled).toBe(false);
    fireEvent.click(byId('MirrorAction_ExecuteButton'));
    await waitFor(() => expect(byId('mirrorActionFailed')).not.toBeNull());
    expect(fake.sent.find((r) => r.method === 'POST')?.body).toEqual({ target_list: ['n2'] });
    expect(store.getState().notifications.error.map((e) => e.name)).toEqual(['CommonApiFailed']);
  });

  it('warns before forcing a mirror online and sends no targets', async () => {
    const store = storeWith({ n1: mirror('n1', 'OSU', 'OSU', ['n2']), n2: mirror('n2', 'OSU', 'InSync', ['n1']) });
    const { fake } = open('force-online', 'n2', (method) => (method === 'POST' ? { data: done } : undefined), store);
    await waitFor(() => expect(byId('mirrorForceWarning')).not.toBeNull());
    expect(byId('mirrorConfirmServer').textContent).toBe('n2');
    fireEvent.click(byId('MirrorAction_ExecuteButton'));
    await waitFor(() => expect(byId('mirrorActionSuccess')).not.toBeNull());
    expect(fake.sent.find((r) => r.method === 'POST')).toMatchObject({ node: 'n2', body: { target_list: [] } });
  });
});
