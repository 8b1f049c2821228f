import type { StatusRecord } from '../../core/api/types';
import type { KitExtendFormValue } from '../../operations/kitform/types';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { offeredTypes } from './extend/ReplicationFields';
import {
  createMirrorExtendDefault, extendEntryComplete, holdingServers, mirrorExtendRequestBody, requiredErrors, validateMirrorExtend,
} from './mirrorExtend';

let restore: () => void = () => undefined;
afterEach(() => restore());

const TEMPLATE = '/resource-template/scsi/netraid/extend/parameter/';
const DISK = '/dev/sdc (50.0 GB)';

// datarep-web: source on node1, already replicated to node2 and node3 (node1 names itself too).
const allStatus: Record<string, StatusRecord> = {
  node1: {
    systems: [],
    resources: [{
      tag: 'datarep-web', application: 'scsi', resource: 'netraid', dependencies: { parents: [], children: [] },
      equivalencies: [{ remote_sys: 'node2', remote_tag: 'datarep-web' }, { remote_sys: 'node3', remote_tag: 'datarep-web' }, { remote_sys: 'node1', remote_tag: 'datarep-web' }],
    }],
  },
};

function nodeAnswers(overrides: (path: string) => FakeAnswer | undefined = () => undefined) {
  return ({ path }: { path: string }): FakeAnswer | undefined => {
    const own = overrides(path);
    if (own) return own;
    if (path.startsWith(`${TEMPLATE}async/default`)) return { data: { default: 'synchronous' } };
    if (path.startsWith(`${TEMPLATE}async/choices`)) return { data: { choices: ['synchronous', 'asynchronous'] } };
    if (path.startsWith(`${TEMPLATE}replication_path/choices`)) {
      const other = /other_target_sys=(\w+)/.exec(path)?.[1];
      return { data: { choices: other === 'node3' ? [] : [`10.1.2.1${other?.slice(-1)}/10.1.2.14`, `192.168.50.1${other?.slice(-1)}/192.168.50.14`] } };
    }
    if (path.startsWith(`${TEMPLATE}bitmap/default`)) return { data: { default: '/opt/quorvane/bitmap_datarep-web' } };
    if (path.startsWith(`${TEMPLATE}tag/default`)) return { data: { default: 'datarep-web' } };
    if (path.startsWith(`${TEMPLATE}device/choices`)) return { data: { choices: [DISK, '/dev/sdd (100.0 GB)'] } };
    return undefined;
  };
}

const entryOf = (changes: Partial<KitExtendFormValue> = {}): KitExtendFormValue => ({
  arkId: { arkApp: 'scsi', arkType: 'netraid' }, templateTag: 'datarep-web', errors: {}, targetTag: 'datarep-web',
  bitmap: '/opt/quorvane/bitmap_datarep-web', device: DISK,
  replication_info: { node1: { replication_path: '10.1.2.11/10.1.2.14', async: 'asynchronous' } },
  ...changes,
});

const base = {
  template_sys: 'node1', template_tag: 'datarep-web', template_priority: '1', tag: 'datarep-web', target_priority: '30', switchback: 'INTELLIGENT',
};

describe('mirror extend defaults', () => {
  it('ask a path and type towards the template server and every target it already has', async () => {
    const fake = installFakeNodes(nodeAnswers());
    restore = fake.restore;
    expect(holdingServers(allStatus, 'node1', 'datarep-web')).toEqual(['node1', 'node2', 'node3']);
    const entry = await createMirrorExtendDefault('node1', 'datarep-web', 'node4', allStatus);
    expect(entry).toMatchObject({
      targetTag: 'datarep-web', bitmap: '/opt/quorvane/bitmap_datarep-web', device: DISK,
      replication_info: {
        node1: { replication_path: '10.1.2.11/10.1.2.14', async: 'synchronous' },
        node2: { replication_path: '10.1.2.12/10.1.2.14', async: 'synchronous' },
        node3: { replication_path: '', async: 'synchronous' },
      },
      // node3 offered no path: it must be chosen before the node is asked.
      errors: { replication_path_node3: [{ id: 'ValueIsRequired' }] },
    });
    const asked = fake.sent.map((r) => decodeURI(r.path.slice(TEMPLATE.length)));
    expect(asked.slice(0, 5)).toEqual([
      'async/default?template_sys=node1&template_tag=datarep-web',
      'async/choices?template_sys=node1&template_tag=datarep-web',
      'replication_path/choices?template_sys=node1&template_tag=datarep-web&other_target_sys=node1',
      'replication_path/choices?template_sys=node1&template_tag=datarep-web&other_target_sys=node2',
      'replication_path/choices?template_sys=node1&template_tag=datarep-web&other_target_sys=node3',
    ]);
    expect(fake.sent.every((r) => r.node === 'node4')).toBe(true);
    expect(extendEntryComplete(entry)).toBe(false);
  });

  it('keep a parameter the node refuses on its field, and fail on any other error', async () => {
    let fake = installFakeNodes(nodeAnswers((path) => (path.includes('device/choices') ? { status: 400, data: { message: 'No free disk.' } } : undefined)));
    restore = fake.restore;
    const entry = await createMirrorExtendDefault('node1', 'datarep-web', 'node4', allStatus);
    expect(entry.errors.device).toEqual([{ id: 'No free disk.' }]);
    expect(entry.device).toBe('');
    restore();
    fake = installFakeNodes(nodeAnswers((path) => (path.includes('bitmap/default') ? { status: 500, data: { message: 'broken' } } : undefined)));
    restore = fake.restore;
    await expect(createMirrorExtendDefault('node1', 'datarep-web', 'node4', allStatus)).rejects.toThrow();
  });
});

describe('mirror extend rules', () => {
  it.each([
    ['a complete entry', entryOf(), {}],
    ['no tag, disk or bitmap', entryOf({ targetTag: '', device: '', bitmap: '' }), {
      targetTag: [{ id: 'ValueIsRequired' }], device: [{ id: 'ValueIsRequired' }], bitmap: [{ id: 'ValueIsRequired' }],
    }],
    ['a server without path or type', entryOf({ replication_info: { node2: { replication_path: '', async: '' } } }), {
      replication_path_node2: [{ id: 'ValueIsRequired' }], async_node2: [{ id: 'ValueIsRequired' }],
    }],
  ])('%s', (_name, entry, errors) => expect(requiredErrors(entry)).toEqual(errors));

  it.each([
    [['synchronous'], true],
    [['synchronous', 'asynchronous'], false],
    [['asynchronous'], false],
    [[], false],
  ])('offered types %j lock the toggle: %s', (choices, locked) => expect(offeredTypes(choices).locked).toBe(locked));
});

describe('mirror extend validation and request', () => {
  it('asks the node only once every field is set', async () => {
    const fake = installFakeNodes(() => ({ data: { is_valid: 'valid', message: '' } }));
    restore = fake.restore;
    expect(await validateMirrorExtend('node4', base, entryOf({ bitmap: '' }))).toMatchObject({ isValid: false });
    expect(extendEntryComplete(entryOf({ replication_info: {} }))).toBe(false);
    expect(fake.sent).toHaveLength(0);
    expect(await validateMirrorExtend('node4', base, entryOf())).toEqual({ isValid: true, message: '', inputErrors: {} });
    expect(fake.sent[0]).toMatchObject({
      node: 'node4', method: 'POST', path: `${TEMPLATE}validate-all`,
      body: { ...base, replication_info: { node1: { replication_path: '10.1.2.11/10.1.2.14', async: 'asynchronous' } }, bitmap: '/opt/quorvane/bitmap_datarep-web', device: DISK },
    });
  });

  it.each([
    ['an invalid answer', { data: { is_valid: 'invalid', message: 'refused', parameters: { tag: { is_valid: 'invalid', message: 'Tag in use.' } } } }],
    ['a 400 refusal', { status: 400, data: { is_valid: 'invalid', message: 'refused', parameters: { tag: { is_valid: 'invalid', message: 'Tag in use.' }, device: { is_valid: 'valid', message: '' } } } }],
  ])('puts the node\'s refusals on their fields after %s', async (_name, answer) => {
    const fake = installFakeNodes(() => answer);
    restore = fake.restore;
    expect(await validateMirrorExtend('node4', base, entryOf())).toEqual({ isValid: false, message: 'refused', inputErrors: { targetTag: [{ id: 'Tag in use.' }] } });
  });

  it('lets a failure that names no field reach the wizard', async () => {
    const fake = installFakeNodes(() => ({ status: 400, data: { message: 'bad request' } }));
    restore = fake.restore;
    await expect(validateMirrorExtend('node4', base, entryOf())).rejects.toThrow();
  });

  it('sends the disk as its device name', () => {
    expect(mirrorExtendRequestBody('datarep-web', entryOf())).toEqual({
      template_tag: 'datarep-web', tag: 'datarep-web', bitmap: '/opt/quorvane/bitmap_datarep-web', device: '/dev/sdc',
      replication_info: { node1: { replication_path: '10.1.2.11/10.1.2.14', async: 'asynchronous' } },
    });
  });
});
