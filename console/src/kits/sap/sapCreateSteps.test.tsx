import { uiActions } from '../../core/shell/uiSlice';
import { createAppStore } from '../../core/store/store';
import { CREATE_STEP } from '../../operations/kitform/CreateStepButtons';
import { createFormActions } from '../../operations/kitform/createFormSlice';
import { installFakeNodes } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { shapeCreateComponents } from '../shape/create/shapeCreateSteps';
import { SAP_SHAPE } from './sapShape';

const BASE = '/resource-template/appsuite/sap/create/parameter';
const { options, confirm } = shapeCreateComponents(SAP_SHAPE);
let restore: () => void = () => undefined;
afterEach(() => restore());

describe('SAP create: option set-up', () => {
  it.each([
    ['an application server instance asks for the SAP resources it may depend on', 'D30', ['fs_resources', 'ip_resources', 'sap_resources', 'tag']],
    ['an enqueue replication instance does not', 'ERS20', ['fs_resources', 'ip_resources', 'tag']],
    ['nor does a central services instance', 'SCS40', ['fs_resources', 'ip_resources', 'tag']],
  ])('%s, every call at once', async (_what, instance, asked) => {
    let open: () => void = () => undefined;
    const gate = new Promise<void>((resolve) => { open = resolve; });
    const fake = installFakeNodes(({ path }) => {
      if (path.startsWith(`${BASE}/tag/default`)) return { data: { default: `SAP-PRD_${instance}` }, after: gate };
      if (path.startsWith(`${BASE}/ip_resources/choices`)) return { data: { choices: ['ip-1', 'ip-2'] }, after: gate };
      if (path.startsWith(`${BASE}/fs_resources/choices`)) return { data: { choices: ['fs-sapmnt'] }, after: gate };
      if (path.startsWith(`${BASE}/sap_resources/choices`)) return { data: { choices: ['sap-PRD-ASCS10'] }, after: gate };
      return undefined;
    });
    restore = fake.restore;
    const setUp = options.setUpForm({ formValue: { sid: 'PRD', instance, sap_resources: ['sap-PRD-ASCS10'] }, server: 'n1' });
    // None is answered before all are asked: the independent calls go out together.
    await vi.waitFor(() => expect(fake.sent).toHaveLength(asked.length));
    const names = fake.sent.map((request) => request.path.slice(BASE.length + 1).split('/')[0]).sort();
    expect(names).toEqual(asked);
    open();
    const loaded = await setUp;
    expect(loaded.error).toBeUndefined();
    expect(loaded.formValue).toMatchObject({ tag: `SAP-PRD_${instance}`, ip_resources: [], fs_resources: [] });
    // An earlier choice stays only where it can be sent.
    expect(loaded.formValue.sap_resources).toEqual(asked.includes('sap_resources') ? ['sap-PRD-ASCS10'] : []);
  });
});

describe('SAP create: confirm step', () => {
  const ROW = /^sapConfirm_[a-z_]+$/;
  const base = { sid: 'PRD', tag: 'SAP-PRD', switchback: 'INTELLIGENT', protection_level: 'FULL', recovery_level: 'LOCAL' };

  it.each<[string, Record<string, unknown>, Record<string, string>]>([
    ['an enqueue replication instance with automated file systems: hidden rows shown as sent', {
      instance: 'ERS20', ip_resources: [], automate_fs_creation: 'Yes', fs_resources: ['fs-sapmnt'], sap_resources: ['sap-PRD-ASCS10'],
    }, { ip_resources: 'None', automate_fs_creation: 'Yes', fs_resources: 'fs-sapmnt', sap_resources: 'None' }],
    ['an application server with nothing but IP resources chosen', {
      instance: 'D30', ip_resources: ['ip-1', 'ip-2'], automate_fs_creation: 'No', fs_resources: [], sap_resources: [],
    }, { ip_resources: 'ip-1, ip-2', automate_fs_creation: 'No', fs_resources: 'None', sap_resources: 'None' }],
    ['an application server depending on central services', {
      instance: 'D30', ip_resources: [], automate_fs_creation: 'No', fs_resources: ['fs-sapmnt'], sap_resources: ['sap-PRD-ASCS10'],
    }, { ip_resources: 'None', fs_resources: 'fs-sapmnt', sap_resources: 'sap-PRD-ASCS10' }],
  ])('%s', (_what, form, shown) => {
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1', activeStep: CREATE_STEP.CONFIRM }));
    store.dispatch(createFormActions.updateFormValueAndChoices({ formValue: { ...base, ...form } }));
    const Confirm = confirm.component;
    renderWithApp(<Confirm />, store);

    const rows = [...document.querySelectorAll('[id^="sapConfirm_"]')].filter((row) => ROW.test(row.id));
    expect(rows.map((row) => row.id.slice('sapConfirm_'.length))).toEqual([
      'server', 'kit', 'sid', 'instance', 'tag', 'switchback', 'ip_resources', 'automate_fs_creation', 'fs_resources',
      'protection_level', 'recovery_level', 'sap_resources',
    ]);
    const text = Object.fromEntries(rows.map((row) => [row.id.slice('sapConfirm_'.length), row.textContent]));
    expect(text).toMatchObject({ sid: 'PRD', tag: 'SAP-PRD', recovery_level: 'LOCAL', ...shown });
  });
});
