import '../../../operations/test/jsdomDialogs';
import { fireEvent, waitFor } from '@testing-library/react';
import { installFakeNodes, type FakeAnswer } from '../../../test/fakeNodes';
import { renderWithApp } from '../../../test/renderWithApp';
import { DrbdActionDialog } from './DrbdActionDialog';

let restore: () => void = () => undefined;
afterEach(() => restore());

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const disabled = (id: string) => (byId(id) as HTMLButtonElement).disabled;
const DONE = 'working\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n';

function open(type: string, route: (method: string, path: string) => FakeAnswer | undefined) {
  const fake = installFakeNodes(({ method, path }) => route(method, path));
  restore = fake.restore;
  const onReload = vi.fn();
  const view = renderWithApp(<DrbdActionDialog open server="node2" resource="d" type={type} onCancel={() => undefined} onReload={onReload} />);
  return { ...view, fake, onReload };
}

describe('DRBD action dialog', () => {
  it.each([
    ['offered', ['node1', 'node2', 'node3'], ['node2']],
    ['not offered', ['node1', 'node3'], ['node1', 'node3']],
  ])('pause preselects the opened server when %s, else every choice, and pauses those', async (_name, choices, picked) => {
    const { fake, onReload } = open('PauseReplication', (method, path) => {
      if (path === '/resource/d/action/pause-sync/parameter/target_list/choices') return { data: { choices } };
      if (method === 'POST' && path === '/resource/d/action/pause-sync') return { data: DONE };
      return undefined;
    });
    await waitFor(() => expect(disabled('DrbdPauseReplication_NextButton')).toBe(false));
    fireEvent.click(byId('DrbdPauseReplication_NextButton'));
    expect(byId('drbdActionConfirm').textContent).toBe(`Pause the replication of d on ${picked.join(', ')}?`);
    fireEvent.click(byId('DrbdPauseReplication_ExecuteButton'));
    await waitFor(() => expect(byId('drbdActionSuccess')).not.toBeNull());
    expect(fake.sent.find((r) => r.method === 'POST')?.body).toEqual({ target_list: picked });
    expect(onReload).toHaveBeenCalledTimes(1);
  });

  it('says so when no server can pause, and keeps Next off', async () => {
    open('PauseReplication', (_method, path) => (path.endsWith('/choices') ? { status: 500, data: { message: 'down' } } : undefined));
    await waitFor(() => expect(byId('drbdNoTargetServer').textContent).toBe('No server can pause the replication of d.'));
    expect(disabled('DrbdPauseReplication_NextButton')).toBe(true);
  });

  it('takes a resource down in two steps without Back, and reports a failure', async () => {
    const { fake } = open('TakeResourceDown', (method) => (method === 'POST' ? { data: 'no\nQvapi-Status-Code: 1\n' } : undefined));
    expect(document.querySelectorAll('.MuiStep-root')).toHaveLength(2);
    expect(document.getElementById('DrbdTakeResourceDown_BackButton')).toBeNull();
    expect(byId('drbdActionConfirm').textContent).toBe('Take the DRBD resource d down on node2?');
    fireEvent.click(byId('DrbdTakeResourceDown_ExecuteButton'));
    await waitFor(() => expect(byId('drbdActionFailed')).not.toBeNull());
    expect(fake.sent[0]).toMatchObject({ method: 'POST', path: '/resource/d/action/resource-down', body: {} });
  });

  it('forces primary with the chosen restore level', async () => {
    const { fake } = open('ForceResourcePrimary', (method) => (method === 'POST' ? { data: DONE } : undefined));
    fireEvent.click(byId('drbdRestoreLevelHierarchy'));
    fireEvent.click(byId('DrbdForceResourcePrimary_NextButton'));
    expect(byId('drbdConfirmRestoreLevel').textContent).toBe('Restore Level: Hierarchy');
    fireEvent.click(byId('DrbdForceResourcePrimary_BackButton'));
    expect(byId('DrbdForceResourcePrimary_1_DialogSELECTContent')).not.toBeNull();
    fireEvent.click(byId('DrbdForceResourcePrimary_NextButton'));
    fireEvent.click(byId('DrbdForceResourcePrimary_ExecuteButton'));
    await waitFor(() => expect(byId('drbdActionSuccess')).not.toBeNull());
    expect(fake.sent[0].body).toEqual({ restore_level: 'hierarchy' });
  });
});
