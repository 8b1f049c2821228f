import type { StatusRecord } from '../../core/api/types';
import { installFakeNodes } from '../../test/fakeNodes';
import { createDrbdExtendDefault, drbdExtendRequestBody, extendEntryComplete, holdingServers } from './drbdExtend';

let restore: () => void = () => undefined;
afterEach(() => restore());

const allStatus: Record<string, StatusRecord> = {
  node1: {
    systems: [],
    resources: [{
      tag: 'd', application: 'scsi', resource: 'drbd', dependencies: { parents: [], children: [] },
      equivalencies: [{ remote_sys: 'node2', remote_tag: 'd' }, { remote_sys: 'node1', remote_tag: 'd' }],
    }],
  },
};

describe('DRBD extend', () => {
  it('asks a replication entry towards the template server and every server of its equivalencies', async () => {
    const fake = installFakeNodes(({ path }) => {
      const base = '/resource-template/scsi/drbd/extend/parameter/';
      if (path.startsWith(`${base}replication_mode/default`)) return { data: { default: 'Synchronous' } };
      if (path.startsWith(`${base}replication_mode/choices`)) return { data: { choices: ['Asynchronous', 'Synchronous'] } };
      if (path.startsWith(`${base}tag/default`)) return { data: { default: 'd' } };
      if (path.startsWith(`${base}device/choices`)) return { data: { choices: ['/dev/sdc (20 GiB)', '/dev/sdd (50 GiB)'] } };
      if (path.includes('replication_path/choices') && path.includes('other_target_sys=node1')) return { data: { choices: ['10.0.0.1/10.0.0.3'] } };
      if (path.includes('replication_path/choices')) return { data: { choices: [] } };
      return undefined;
    });
    restore = fake.restore;
    expect(holdingServers(allStatus, 'node1', 'd')).toEqual(['node1', 'node2']);
    const entry = await createDrbdExtendDefault('node1', 'd', 'node3', allStatus);
    expect(entry).toMatchObject({
      targetTag: 'd', device: '/dev/sdc (20 GiB)', errors: {},
      replication_info: {
        node1: { replication_path: '10.0.0.1/10.0.0.3', replication_mode: 'Synchronous' },
        node2: { replication_path: '', replication_mode: 'Synchronous' },
      },
    });
    expect(fake.sent.every((r) => r.path.includes('template_sys=node1') && r.path.includes('template_tag=d'))).toBe(true);
    // node2 has no path: not ready for the node's validation.
    expect(extendEntryComplete(entry)).toBe(false);
    const ready = { ...entry, replication_info: { node1: entry.replication_info.node1 } };
    expect(extendEntryComplete(ready)).toBe(true);
    expect(extendEntryComplete({ ...ready, device: '' })).toBe(false);
    expect(extendEntryComplete({ ...ready, replication_info: {} })).toBe(false);
    expect(drbdExtendRequestBody('d', ready)).toEqual({
      template_tag: 'd', tag: 'd', device: '/dev/sdc', replication_info: { node1: { replication_path: '10.0.0.1/10.0.0.3', replication_mode: 'Synchronous' } },
    });
  });
});
