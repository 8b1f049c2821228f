import { installFakeNodes } from '../../test/fakeNodes';
import {
  EXISTING_FILESYSTEM, NEW_FILESYSTEM, REPLICATION_ONLY, bitmapQuery, createRequestFields, optionsStepValid, optionsValidationParameters,
  requiredStepValid, requiredValidationParameters, setUpOptions, typeLoad,
} from './mirrorCreate';

let restore: () => void = () => undefined;
afterEach(() => restore());

const TEMPLATE = '/resource-template/scsi/netraid/create/parameter/';
const DISK = '/dev/sdb (20.0 GB)';

describe('mirror create: the required step', () => {
  it.each([
    ['no type yet', {}, false],
    ['new file system, complete', { hierarchy_type: NEW_FILESYSTEM, device: DISK, mount_point: '/mnt/data', fs_type: 'xfs' }, true],
    ['new file system without a type of file system', { hierarchy_type: NEW_FILESYSTEM, device: DISK, mount_point: '/mnt/data' }, false],
    ['new file system without a mount point', { hierarchy_type: NEW_FILESYSTEM, device: DISK, fs_type: 'xfs' }, false],
    ['existing file system with its mount point', { hierarchy_type: EXISTING_FILESYSTEM, mount_point: '/srv/reports' }, true],
    ['existing file system without one', { hierarchy_type: EXISTING_FILESYSTEM, device: DISK }, false],
    ['replication only with a disk', { hierarchy_type: REPLICATION_ONLY, device: DISK }, true],
    ['replication only without', { hierarchy_type: REPLICATION_ONLY, mount_point: '/x' }, false],
    ['an unknown type', { hierarchy_type: 'Mirror Everything', device: DISK }, false],
  ])('%s: Next %s', (_name, form, ready) => expect(requiredStepValid(form)).toBe(ready));

  it('validates the disk with its whole choice text and leaves empty fields out', () => {
    expect(requiredValidationParameters({ hierarchy_type: REPLICATION_ONLY, device: DISK, mount_point: '', fs_type: '' }))
      .toEqual({ hierarchy_type: REPLICATION_ONLY, device: DISK });
  });

  it.each([
    ['device', NEW_FILESYSTEM, { choices: { device: ['/dev/sdb (20.0 GB)'] } }],
    ['fs_type', NEW_FILESYSTEM, { formValue: { fs_type: 'xfs' }, choices: { fs_type: ['xfs', 'ext4'] } }],
    ['mount_point', EXISTING_FILESYSTEM, { choices: { mount_point: ['/srv/reports'] } }],
  ] as const)('a type change loads %s with the type as query', async (field, type, expected) => {
    const fake = installFakeNodes(({ path }) => {
      if (path.startsWith(`${TEMPLATE}device/choices`)) return { data: { choices: ['/dev/sdb (20.0 GB)'] } };
      if (path.startsWith(`${TEMPLATE}fs_type/choices`)) return { data: { choices: ['xfs', 'ext4'] } };
      if (path.startsWith(`${TEMPLATE}fs_type/default`)) return { data: { default: 'xfs' } };
      if (path.startsWith(`${TEMPLATE}mount_point/choices`)) return { data: { choices: ['/srv/reports'] } };
      return undefined;
    });
    restore = fake.restore;
    expect(await typeLoad(field, type, 'node1')(new AbortController().signal)).toEqual(expected);
    expect(fake.sent.length).toBeGreaterThan(0);
    expect(fake.sent.every((r) => r.node === 'node1' && r.path.endsWith(`?hierarchy_type=${type}`))).toBe(true);
  });
});

describe('mirror create: the options step', () => {
  const answers = ({ path }: { path: string }) => {
    if (path.startsWith(`${TEMPLATE}tag/default`)) return { data: { default: 'datarep-x' } };
    if (path.startsWith(`${TEMPLATE}fs_tag/default`)) return { data: { default: 'fs-x' } };
    if (path.startsWith(`${TEMPLATE}bitmap/default`)) return { data: { default: '/opt/quorvane/bitmap_datarep-x' } };
    return undefined;
  };

  it.each([
    [
      'new file system', { hierarchy_type: NEW_FILESYSTEM, device: DISK, mount_point: '/mnt/x', fs_type: 'xfs' }, 'fs-x',
      [`tag/default?hierarchy_type=${NEW_FILESYSTEM}&mount_point=/mnt/x`, `fs_tag/default?hierarchy_type=${NEW_FILESYSTEM}&mount_point=/mnt/x`,
        'bitmap/default?fs_tag=fs-x&tag=datarep-x'],
    ],
    [
      'replication only', { hierarchy_type: REPLICATION_ONLY, device: DISK }, '',
      [`tag/default?hierarchy_type=${REPLICATION_ONLY}&device=${DISK}`, 'bitmap/default?tag=datarep-x'],
    ],
  ])('%s: tags, then the bitmap from them', async (_name, form, fsTag, calls) => {
    const fake = installFakeNodes(answers);
    restore = fake.restore;
    const result = await setUpOptions({ formValue: { ...form, switchback: 'AUTOMATIC' }, server: 'node1' });
    expect(result.error).toBeUndefined();
    expect(result.formValue).toMatchObject({ tag: 'datarep-x', fs_tag: fsTag, bitmap: '/opt/quorvane/bitmap_datarep-x', switchback: 'INTELLIGENT' });
    expect(fake.sent.map((r) => decodeURI(r.path.slice(TEMPLATE.length)))).toEqual(calls);
  });

  it('reports a failed default as the set-up error and keeps the form', async () => {
    const fake = installFakeNodes(({ path }) => (path.includes('fs_tag') ? { status: 500, data: { message: 'down' } } : answers({ path })));
    restore = fake.restore;
    const result = await setUpOptions({ formValue: { hierarchy_type: EXISTING_FILESYSTEM, mount_point: '/srv/reports', bitmap: '/b' }, server: 'node1' });
    expect(result.error).toBeDefined();
    expect(result.formValue.bitmap).toBe('/b');
  });

  it.each([
    ['a file system without its tag', { hierarchy_type: NEW_FILESYSTEM, tag: 't', fs_tag: '' }, undefined],
    ['a file system with both tags', { hierarchy_type: EXISTING_FILESYSTEM, tag: 't', fs_tag: 'f' }, { fs_tag: 'f', tag: 't' }],
    ['a bare mirror', { hierarchy_type: REPLICATION_ONLY, tag: 't', fs_tag: 'f' }, { tag: 't' }],
    ['no mirror tag', { hierarchy_type: REPLICATION_ONLY, tag: '' }, undefined],
  ])('the bitmap query of %s', (_name, form, query) => expect(bitmapQuery(form)).toEqual(query));

  const complete = { tag: 't', switchback: 'INTELLIGENT', bitmap: '/b', async: 'synchronous', fs_tag: 'f' };
  it.each([
    ['a bare mirror without a file-system tag', { ...complete, hierarchy_type: REPLICATION_ONLY, fs_tag: '' }, false, true],
    ['a file system without its tag', { ...complete, hierarchy_type: NEW_FILESYSTEM, fs_tag: '' }, false, false],
    ['a file system with every field', { ...complete, hierarchy_type: EXISTING_FILESYSTEM }, false, true],
    ['a tag still being typed', { ...complete, hierarchy_type: EXISTING_FILESYSTEM }, true, false],
    ['no bitmap', { ...complete, hierarchy_type: REPLICATION_ONLY, bitmap: '' }, false, false],
  ])('%s: Next %s', (_name, form, typing, ready) => expect(optionsStepValid(form, typing)).toBe(ready));
});

describe('mirror create: what is sent', () => {
  const form = {
    arkId: { arkApp: 'scsi', arkType: 'netraid' }, hierarchy_type: REPLICATION_ONLY, device: DISK, mount_point: '', fs_type: '', fs_tag: '',
    bitmap: '/opt/quorvane/bitmap_datarep-sdb', async: 'asynchronous', switchback: 'INTELLIGENT', tag: 'datarep-sdb',
  };

  it('validates every field but the identity, the disk whole, empty ones left out', () => {
    expect(optionsValidationParameters(form)).toEqual({
      hierarchy_type: REPLICATION_ONLY, device: DISK, bitmap: '/opt/quorvane/bitmap_datarep-sdb', async: 'asynchronous',
      switchback: 'INTELLIGENT', tag: 'datarep-sdb',
    });
  });

  it.each([
    ['a bare mirror', form, {
      tag: 'datarep-sdb', switchback: 'INTELLIGENT', bitmap: '/opt/quorvane/bitmap_datarep-sdb', async: 'asynchronous',
      hierarchy_type: REPLICATION_ONLY, device: '/dev/sdb',
    }],
    ['an existing file system', { ...form, hierarchy_type: EXISTING_FILESYSTEM, device: '', mount_point: '/srv/reports', fs_tag: 'fs-reports' }, {
      tag: 'datarep-sdb', switchback: 'INTELLIGENT', bitmap: '/opt/quorvane/bitmap_datarep-sdb', async: 'asynchronous',
      hierarchy_type: EXISTING_FILESYSTEM, mount_point: '/srv/reports', fs_tag: 'fs-reports',
    }],
    ['a new file system', { ...form, hierarchy_type: NEW_FILESYSTEM, mount_point: '/mnt/x', fs_type: 'ext4', fs_tag: 'fs-x' }, {
      tag: 'datarep-sdb', switchback: 'INTELLIGENT', bitmap: '/opt/quorvane/bitmap_datarep-sdb', async: 'asynchronous',
      hierarchy_type: NEW_FILESYSTEM, device: '/dev/sdb', mount_point: '/mnt/x', fs_type: 'ext4', fs_tag: 'fs-x',
    }],
  ])('creates %s with the disk reduced to the device', (_name, values, body) => expect(createRequestFields(values)).toEqual(body));
});
