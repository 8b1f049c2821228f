import { installFakeNodes } from '../../test/fakeNodes';
import { loadFields } from './fieldLoading';
import type { ShapeField } from './types';

const CREATE = '/resource-template/database/pgsql/create/parameter';
const arkId = { arkApp: 'database', arkType: 'pgsql' };
let restore: () => void = () => undefined;
afterEach(() => restore());

describe('loading kit fields from the node', () => {
  it('loads in field order with the values known so far, keeps the first failure and goes on', async () => {
    const fake = installFakeNodes(({ path }) => {
      if (path === `${CREATE}/exe_dir/default?`) return { data: { default: '/usr/bin' } };
      if (path === `${CREATE}/data_dir/choices?exe_dir=/usr/bin`) return { data: { choices: ['/var/a', '/var/b'] } };
      if (path.startsWith(`${CREATE}/port/default`)) return { status: 500, data: { message: 'no port' } };
      if (path === `${CREATE}/ip_resource/choices`) return { data: { choices: ['ip-1'] } };
      return undefined;
    });
    restore = fake.restore;
    const fields: ShapeField[] = [
      { name: 'exe_dir', kind: 'text', label: 'x', initial: 'template', query: [] },
      { name: 'data_dir', kind: 'list', label: 'x', choices: 'template', query: ['exe_dir'] },
      { name: 'port', kind: 'text', label: 'x', initial: 'template' },
      { name: 'ip_resource', kind: 'list', label: 'x', choices: 'template', none: 'None' },
      { name: 'mode', kind: 'toggle', label: 'x', choices: ['On', 'Off'], initial: 'Off' },
    ];
    const loaded = await loadFields(fields, { data_dir: '/var/b' }, { mode: 'create', arkId, server: 'n1' });
    expect(loaded.formValue).toEqual({ exe_dir: '/usr/bin', data_dir: '/var/b', port: '', ip_resource: 'None', mode: 'Off' });
    expect(loaded.choices).toEqual({ data_dir: ['/var/a', '/var/b'], ip_resource: ['None', 'ip-1'], mode: ['On', 'Off'] });
    expect((loaded.error as Error | undefined)?.message).toBeDefined();
  });

  it('keeps filled values when coming back to a step', async () => {
    const fake = installFakeNodes(() => ({ data: { default: '/node/default' } }));
    restore = fake.restore;
    const fields: ShapeField[] = [{ name: 'exe_dir', kind: 'text', label: 'x', initial: 'template' }];
    const loaded = await loadFields(fields, { exe_dir: '/mine' }, { mode: 'create', arkId, server: 'n1', keepFilled: true });
    expect(loaded.formValue).toEqual({ exe_dir: '/mine' });
    expect(fake.sent).toHaveLength(0);
  });
});

describe('a failed load', () => {
  it('keeps the value the field had', async () => {
    const fake = installFakeNodes(() => ({ status: 500, data: { message: 'down' } }));
    restore = fake.restore;
    const fields: ShapeField[] = [{ name: 'sid', kind: 'list', label: 'x', choices: 'template' }];
    const loaded = await loadFields(fields, { sid: 'ORCL' }, { mode: 'create', arkId, server: 'n1' });
    expect(loaded.formValue).toEqual({ sid: 'ORCL' });
    expect(loaded.choices).toEqual({ sid: [] });
    expect(loaded.error).toBeDefined();
  });
});

describe('field options of the loaded lists', () => {
  it('fills a suggesting text from the first choice, takes a preferred choice, and reads a 400 as no choices', async () => {
    const fake = installFakeNodes(({ path }) => {
      if (path.startsWith(`${CREATE}/port/choices`)) return { data: { choices: ['5432', '5433'] } };
      if (path.startsWith(`${CREATE}/channel/choices`)) return { data: { choices: ['A', 'SYSTEM.DEF.SVRCONN'] } };
      if (path.startsWith(`${CREATE}/instance/choices`)) return { status: 400, data: { message: 'no instances' } };
      return undefined;
    });
    restore = fake.restore;
    const fields: ShapeField[] = [
      { name: 'port', kind: 'text', label: 'x', choices: 'template', suggest: true },
      { name: 'channel', kind: 'list', label: 'x', choices: 'template', preferred: 'SYSTEM.DEF.SVRCONN' },
      { name: 'instance', kind: 'list', label: 'x', choices: 'template', emptyWhenRefused: true },
    ];
    const loaded = await loadFields(fields, { channel: 'GONE' }, { mode: 'create', arkId, server: 'n1' });
    expect(loaded.formValue).toEqual({ port: '5432', channel: 'SYSTEM.DEF.SVRCONN', instance: '' });
    expect(loaded.choices.instance).toEqual([]);
    expect(loaded.error).toBeUndefined();
  });

  it('still fails on other answers of a field that reads 400 as none', async () => {
    const fake = installFakeNodes(() => ({ status: 500, data: { message: 'down' } }));
    restore = fake.restore;
    const fields: ShapeField[] = [{ name: 'instance', kind: 'list', label: 'x', choices: 'template', emptyWhenRefused: true }];
    const loaded = await loadFields(fields, {}, { mode: 'create', arkId, server: 'n1' });
    expect(loaded.error).toBeDefined();
  });
});

describe('the order of the calls', () => {
  it('asks independent fields together and a dependent one only once what it queries has loaded', async () => {
    let open: () => void = () => undefined;
    const gate = new Promise<void>((resolve) => { open = resolve; });
    const fake = installFakeNodes(({ path }) => {
      if (path.startsWith(`${CREATE}/exe_dir/default`)) return { data: { default: '/usr/bin' }, after: gate };
      if (path === `${CREATE}/data_dir/choices?exe_dir=/usr/bin`) return { data: { choices: ['/var/a'] } };
      if (path.startsWith(`${CREATE}/ip_resource/choices`)) return { data: { choices: ['ip-1'] }, after: gate };
      return undefined;
    });
    restore = fake.restore;
    const fields: ShapeField[] = [
      { name: 'exe_dir', kind: 'text', label: 'x', initial: 'template', query: [] },
      { name: 'data_dir', kind: 'list', label: 'x', choices: 'template', query: ['exe_dir'] },
      { name: 'ip_resource', kind: 'list', label: 'x', choices: 'template', query: [] },
      { name: 'port', kind: 'list', label: 'x', choices: 'template', loadedWhen: (form) => form.exe_dir !== undefined },
    ];
    const loading = loadFields(fields, {}, { mode: 'create', arkId, server: 'n1' });
    await vi.waitFor(() => expect(fake.sent).toHaveLength(2));
    expect(fake.sent.map((request) => request.path.split('?')[0])).toEqual([`${CREATE}/exe_dir/default`, `${CREATE}/ip_resource/choices`]);
    open();
    const loaded = await loading;
    expect(fake.sent).toHaveLength(3);
    // A field that would not be used is not asked for and stays empty.
    expect(loaded.formValue).toEqual({ exe_dir: '/usr/bin', data_dir: '/var/a', ip_resource: 'ip-1', port: '' });
    expect(Object.keys(loaded.formValue)).toEqual(['exe_dir', 'data_dir', 'ip_resource', 'port']);
    expect(loaded.error).toBeUndefined();
  });
});
