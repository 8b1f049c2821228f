import { errorSelector } from '../../core/notifications/notificationsSlice';
import { qvActionsProgressEventSelector } from '../../core/store/qv/qvSelectors';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { clusterStore } from '../test/clusterFixture';
import { BaseKitDescriptor } from '../../kits/BaseKitDescriptor';
import type { KitEditPropertiesComponents, PropertyUpdate } from '../kitform/types';
import { editPropertiesSelector } from './editPropertiesSlice';
import { getDatabaseListenerIpResourcePropertyChoices, getDatabasePdbPdbPropertyChoices, maintenanceModeBody } from './editPropertiesThunks';
import { resultMessages, valueRows } from './editResultLines';
import { executeEdit } from './executeEdit';

let restore: () => void = () => undefined;
afterEach(() => restore());

/** Answers by method and path; PATCH bodies are echoed in the message. */
function nodes(answer: (method: string, path: string, body: unknown) => FakeAnswer | undefined) {
  const fake = installFakeNodes(({ method, path, body }) => answer(method, path, body));
  restore = fake.restore;
  return fake;
}

const store = () => clusterStore({ n1: [{ tag: 'nfs-/export/home', state: 'ISP' }, { tag: 'app', state: 'ISP' }] });

const kitWith = (updates: PropertyUpdate[]): KitEditPropertiesComponents => ({
  ...new BaseKitDescriptor().getKitEditPropertiesComponents(),
  createAPIRequest: () => updates,
});

const update = (property_name: string, value: unknown, tag = 'app'): PropertyUpdate =>
  ({ server: 'n1', tag, property_name, requestBody: { [property_name]: value } });

describe('edit properties: execute', () => {
  it('sends one PATCH per input value with the tag encoded, and collects each answer\'s message', async () => {
    const fake = nodes((method, path) => (method === 'PATCH' ? { data: { message: `updated ${path}` } } : undefined));
    const app = store();
    const kit = new BaseKitDescriptor().getKitEditPropertiesComponents();
    const sent = await executeEdit(app.dispatch, kit, {
      server: 'n1', tag: 'nfs-/export/home', inputValues: { switchback: 'AUTOMATIC', restore_mode: 'Enabled' }, originalValues: {},
    });
    expect(sent).toBe(true);
    expect(fake.sent.map((r) => [r.method, r.path, r.body])).toEqual([
      ['PATCH', '/resource/nfs-%3Aexport%3Ahome/property/switchback', { switchback: 'AUTOMATIC' }],
      ['PATCH', '/resource/nfs-%3Aexport%3Ahome/property/restore_mode', { restore_mode: 'Enabled' }],
    ]);
    const state = editPropertiesSelector(app.getState());
    expect(state.editPropertiesFormValue.actionStatus).toBe('SUCCESS');
    expect(state.result).toBe(
      '\nupdated /resource/nfs-%3Aexport%3Ahome/property/switchback\nupdated /resource/nfs-%3Aexport%3Ahome/property/restore_mode',
    );
    expect(state.loading).toBe(0);
  });

  it.each([
    [400, 'ValidationInvalid'],
    [500, 'CommonApiFailed'],
  ])('stops at the first update the node refuses (%d, reported as %s)', async (status, key) => {
    const fake = nodes((_method, path) => {
      if (path.endsWith('/b')) return { status, data: { message: 'b is not allowed here' } };
      return { data: { message: `ok ${path}` } };
    });
    const app = store();
    await executeEdit(app.dispatch, kitWith([update('a', 1), update('b', 2), update('c', 3)]), {
      server: 'n1', tag: 'app', inputValues: {}, originalValues: {},
    });
    expect(fake.sent.map((r) => r.path)).toEqual(['/resource/app/property/a', '/resource/app/property/b']);
    expect(editPropertiesSelector(app.getState()).editPropertiesFormValue.actionStatus).toBe('FAILED');
    expect(errorSelector(app.getState())).toEqual([{ name: key, message: `Code: ${status}\n Message: b is not allowed here`, node: 'n1' }]);
  });

  it('ends in success without any request when the kit has nothing to send', async () => {
    const fake = nodes(() => undefined);
    const app = store();
    const sent = await executeEdit(app.dispatch, kitWith([]), { server: 'n1', tag: 'app', inputValues: { switchback: 'AUTOMATIC' }, originalValues: {} });
    expect(sent).toBe(false);
    expect(fake.sent).toEqual([]);
    expect(editPropertiesSelector(app.getState()).editPropertiesFormValue.actionStatus).toBe('SUCCESS');
  });

  it('hands the kit the original values only when it holds some', async () => {
    nodes(() => ({ data: {} }));
    const app = store();
    const createAPIRequest = vi.fn(() => []);
    const kit = { ...kitWith([]), createAPIRequest };
    await executeEdit(app.dispatch, kit, { server: 'n1', tag: 'app', inputValues: { x: 1 }, originalValues: {} });
    await executeEdit(app.dispatch, kit, { server: 'n1', tag: 'app', inputValues: { x: 1 }, originalValues: { x: 0 } });
    expect(createAPIRequest.mock.calls).toEqual([['n1', 'app', { x: 1 }, undefined], ['n1', 'app', { x: 1 }, { x: 0 }]]);
  });
});

describe('maintenance mode', () => {
  const output = (code: number) =>
    `BEGIN\nMaintenance mode enabled on n1\nother line\nMaintenance mode enabled on n2\n##END#QV#STREAM##\nQvapi-Status-Code: ${code}\n`;

  it.each([
    [0, 'SUCCESS'],
    [1, 'FAILED'],
  ])('is sent as the resource action; status %d gives %s and the mode lines form the message', async (code, status) => {
    const fake = nodes(() => ({ data: output(code) }));
    const app = store();
    await executeEdit(app.dispatch, kitWith([{
      server: 'n1', tag: 'nfs-/export/home', property_name: 'set_maintenance_mode_state',
      requestBody: { set_maintenance_mode_state: 'Enable', local_update_only: 'Yes' },
    }]), { server: 'n1', tag: 'nfs-/export/home', inputValues: {}, originalValues: {} });
    expect(fake.sent.map((r) => [r.method, r.path, r.body])).toEqual([
      ['POST', '/resource/nfs-%3Aexport%3Ahome/action/set-maintenance-mode-state', { action: 'Enable', cluster: 'No' }],
    ]);
    const state = editPropertiesSelector(app.getState());
    expect(state.editPropertiesFormValue.actionStatus).toBe(status);
    expect(state.result).toBe('\nMaintenance mode enabled on n1,Maintenance mode enabled on n2');
    expect(qvActionsProgressEventSelector(app.getState())).toBe(output(code));
  });

  it('asks for the whole cluster unless the update is local only', () => {
    expect(maintenanceModeBody(update('set_maintenance_mode_state', 'Disable'))).toEqual({ action: 'Disable', cluster: 'Yes' });
  });
});

describe('property choices', () => {
  it('stores the list and marks it loaded, asking once per listener', async () => {
    const fake = nodes(() => ({ data: { choices: ['ip-1', 'ip-2'] } }));
    const app = store();
    await app.dispatch(getDatabaseListenerIpResourcePropertyChoices({ server: 'n1', res: 'lsnr', listeners: ['L1', 'L2'] }));
    expect(fake.sent[0].path).toBe('/resource/lsnr/property/ip_resource/choices?listener=L1&listener=L2');
    expect(editPropertiesSelector(app.getState()).choices).toMatchObject({ loaded: true, ipResources: ['ip-1', 'ip-2'] });
  });

  it.each([
    [400, []],
    [500, [{ name: 'CommonApiFailed', message: 'Code: 500\n Message: broken', node: 'n1' }]],
  ])('a failure (%d) gives an empty loaded list; only a 400 stays silent', async (status, errors) => {
    nodes(() => ({ status, data: { message: 'broken' } }));
    const app = store();
    await app.dispatch(getDatabasePdbPdbPropertyChoices({ server: 'n1', res: 'pdb' }));
    expect(editPropertiesSelector(app.getState()).choices).toMatchObject({ loaded: true, pdb: [] });
    expect(errorSelector(app.getState())).toEqual(errors);
  });
});

describe('result view lines', () => {
  it.each([
    ['ip', 'ping_list', 'IP_PingList'],
    ['ip', 'switchback', 'SwitchBackType'],
    ['app', 'anything', 'SwitchBackType'],
    [undefined, 'ping_list', 'Unknown'],
  ])('labels %s/%s as %s', (type, property, label) => {
    expect(valueRows({ [property]: ['10.0.0.1'] }, type, false)).toEqual([{ property, labelKey: label, value: '["10.0.0.1"]' }]);
  });

  it('leaves out everything about the switchback type on the single-server edition', () => {
    const values = { switchback: 'AUTOMATIC', ping_list: [] };
    expect(valueRows(values, 'ip', true).map((row) => row.property)).toEqual(['ping_list']);
    expect(resultMessages('\nProperty SwitchBack updated.\nProperty ping_list updated.', true)).toEqual(['Property ping_list updated.']);
    expect(resultMessages('\nfirst\nsecond', false)).toEqual(['first', 'second']);
  });
});
