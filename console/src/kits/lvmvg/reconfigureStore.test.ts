import { errorSelector } from '../../core/notifications/notificationsSlice';
import { createAppStore } from '../../core/store/store';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { reconfigureActions, reconfigureFormSelector, reconfigureSelector, validateReconfiguration } from './reconfigureStore';

const PATH = '/resource/lvm-vg_data/action/reconfigure/parameter/validate-all';
const tagEntry = (information: unknown, warning?: string) => ({ is_valid: 'valid', message: '', information, ...(warning ? { warning } : {}) });

let restore: () => void = () => undefined;
afterEach(() => restore());

describe('volume group reconfiguration validation', () => {
  it.each<[string, FakeAnswer, { addList: string[]; delList: string[]; isValid: boolean; warnings: string[]; failed: boolean }]>([
    ['devices to add and remove, with a warning', {
      data: { is_valid: 'valid', message: '', parameters: { tag: tagEntry({ addlist: ['/dev/sdd', '/dev/sde'], dellist: ['/dev/sdc'] }, 'sdc goes') } },
    }, { addList: ['/dev/sdd', '/dev/sde'], delList: ['/dev/sdc'], isValid: true, warnings: ['sdc goes'], failed: false }],
    ['lists missing from the answer are empty', {
      data: { is_valid: 'valid', message: '', parameters: { tag: tagEntry({ addlist: ['/dev/sdd'] }) } },
    }, { addList: ['/dev/sdd'], delList: [], isValid: true, warnings: [], failed: false }],
    ['nothing to do', {
      data: { is_valid: 'invalid', message: 'nothing', parameters: { tag: { ...tagEntry({ addlist: [], dellist: [] }), is_valid: 'invalid' } } },
    }, { addList: [], delList: [], isValid: false, warnings: [], failed: false }],
    ['the node fails', { status: 500, data: { message: 'boom' } }, { addList: [], delList: [], isValid: false, warnings: [], failed: true }],
  ])('%s', async (_what, answer, want) => {
    const fake = installFakeNodes(({ method, path }) => (method === 'POST' && path === PATH ? answer : undefined));
    restore = fake.restore;
    const store = createAppStore();
    store.dispatch(reconfigureActions.setWarnings(['an old warning']));
    await store.dispatch(validateReconfiguration({ server: 'node1', tag: 'lvm-vg_data' }));

    const form = reconfigureFormSelector(store.getState());
    expect({ addList: form.addList, delList: form.delList, isValid: form.isValid }).toEqual({ addList: want.addList, delList: want.delList, isValid: want.isValid });
    expect(reconfigureSelector(store.getState()).warnings).toEqual(want.warnings);
    expect(form.server).toBe(want.failed ? '' : 'node1');
    expect(errorSelector(store.getState()).map((e) => e.name)).toEqual(want.failed ? ['CommonApiFailed'] : []);
    expect(reconfigureSelector(store.getState()).busy).toBe(0);
  });
});
