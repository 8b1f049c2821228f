import { installFakeNodes } from '../../../test/fakeNodes';
import type { KitExtendFormValue } from '../../../operations/kitform/types';
import type { KitShape } from '../types';
import { shapeExtendCrossValidate, shapeExtendDefault, shapeExtendRequestBody, shapeExtendValidate } from './shapeExtend';

const shape: KitShape = {
  id: { arkApp: 'gen', arkType: 'filesys' },
  name: 'File System',
  domId: 'fs',
  create: { heading: 'h', confirmHeading: 'c', required: [] },
  extend: {
    fields: [
      { name: 'mountpoint', kind: 'text', label: 'FS_MountPoint', initial: 'template' },
      { name: 'exe_dir', kind: 'text', label: 'x', readOnly: true, initial: 'template' },
    ],
    tagQuery: ['mountpoint'],
    unique: ['mountpoint'],
  },
};
const EXTEND = '/resource-template/gen/filesys/extend/parameter';
let restore: () => void = () => undefined;
afterEach(() => restore());

const entry = (templateTag: string, more: Record<string, unknown>): KitExtendFormValue =>
  ({ arkId: shape.id, templateTag, errors: {}, targetTag: `${templateTag}-t`, ...more });

describe('extending a kit told as data', () => {
  it('asks the defaults of the template and the tag with the kit fields', async () => {
    const fake = installFakeNodes(({ path }) => {
      if (path === `${EXTEND}/mountpoint/default?template_sys=n1&template_tag=fs-a`) return { data: { default: '/data' } };
      if (path === `${EXTEND}/exe_dir/default?template_sys=n1&template_tag=fs-a`) return { data: { default: '/bin' } };
      if (path === `${EXTEND}/tag/default?template_sys=n1&template_tag=fs-a&mountpoint=/data`) return { data: { default: 'fs-a' } };
      return undefined;
    });
    restore = fake.restore;
    const value = await shapeExtendDefault(shape)('n1', 'fs-a', 'n2', {});
    expect(value).toMatchObject({ templateTag: 'fs-a', targetTag: 'fs-a', mountpoint: '/data', exe_dir: '/bin', errors: {} });
  });

  it('puts the node refusals on their fields and skips the call without a target tag', async () => {
    const fake = installFakeNodes(() => ({
      status: 200,
      data: { is_valid: 'invalid', message: 'bad', parameters: { tag: { is_valid: 'invalid', message: 'tag in use' }, mountpoint: { is_valid: 'valid', message: '' } } },
    }));
    restore = fake.restore;
    const base = { template_sys: 'n1', template_tag: 'fs-a', template_priority: '1', target_priority: '10', switchback: 'INTELLIGENT', tag: 'fs-a' };
    const result = await shapeExtendValidate(shape)('n2', base, entry('fs-a', { mountpoint: '/data' }));
    expect(result).toEqual({ isValid: false, message: 'bad', inputErrors: { targetTag: [{ id: 'tag in use' }] } });
    expect(await shapeExtendValidate(shape)('n2', base, entry('fs-a', { targetTag: '' }))).toMatchObject({ isValid: false, message: '' });
    expect(fake.sent).toHaveLength(1);
  });

  it('marks equal unique fields across the hierarchy and sends only editable fields', () => {
    const entries = { a: entry('a', { mountpoint: '/m' }), b: entry('b', { mountpoint: '/m' }), c: entry('c', { mountpoint: '/n' }) };
    const [errors, groups] = shapeExtendCrossValidate(shape)(['a', 'b', 'c'], entries);
    expect(groups).toEqual([{ a: 'mountpoint', b: 'mountpoint' }]);
    expect(Object.keys(errors)).toEqual(['a', 'b']);
    expect(shapeExtendRequestBody(shape)('c', { tagToKitFormValue: entries })).toEqual({ template_tag: 'c', tag: 'c-t', mountpoint: '/n' });
  });

  it('sends a read-only field the target needs, and leaves an empty optional one out', () => {
    const sent: KitShape = {
      ...shape,
      extend: { fields: [
        { name: 'ipaddr', kind: 'text', label: 'x', readOnly: true, sentReadOnly: true },
        { name: 'instance', kind: 'text', label: 'x', readOnly: true, sentReadOnly: true, optional: true },
      ] },
    };
    const entries = { a: entry('a', { ipaddr: '10.1.3.20', instance: '' }) };
    expect(shapeExtendRequestBody(sent)('a', { tagToKitFormValue: entries })).toEqual({ template_tag: 'a', tag: 'a-t', ipaddr: '10.1.3.20' });
  });
});
