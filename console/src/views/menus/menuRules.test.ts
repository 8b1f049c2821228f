import { describe, expect, it } from 'vitest';
import type { StatusRecord } from '../../core/api/types';
import { alive, deps, eqv, res, status, twoNodeCluster } from '../tree/model/fixtures';
import { unextendableRootGroups, validChildren } from './clusterLookups';
import { ENTRY_NAMES, type DisabledFlags } from './entryFlags';
import {
  operationsMenuFlags, resourceCellFlags, rowHolders, rowMenuFlags, serverMenuFlags, type MenuContext,
} from './menuRules';

const enabled = (flags: DisabledFlags) => ENTRY_NAMES.filter((name) => !flags[name]);

function context(role: number | undefined, extra: Partial<MenuContext> = {}): MenuContext {
  const { servers, allStatus } = twoNodeCluster();
  return { servers, allStatus, commpaths: { n1: [{ state: 'ALIVE' }] }, role, ...extra };
}

describe('server menu', () => {
  it.each([
    [1, 'n1', ['createResource', 'createCommPath', 'deleteCommPath', 'properties', 'editServerProperties']],
    [1, 'n2', ['createResource', 'createCommPath', 'properties', 'editServerProperties']],
    [2, 'n1', ['properties']],
    [3, 'n1', ['properties']],
    [undefined, 'n1', ['properties']],
  ])('role %s on %s enables %j', (role, server, expected) => {
    expect(enabled(serverMenuFlags(context(role), server))).toEqual(expected);
  });
});

describe('resource cell menu', () => {
  it.each([
    // web in service on n1 with a standby on n2: no third server to extend to.
    [1, 'n1', 'web', ['outOfService', 'deleteResource', 'deleteDependency', 'properties', 'editProperties']],
    // Its standby on n2 can be unextended.
    [1, 'n2', 'web', ['inService', 'unextendResource', 'deleteResource', 'deleteDependency', 'properties', 'editProperties']],
    [2, 'n2', 'web', ['inService', 'properties']],
    [3, 'n2', 'web', ['properties']],
    [undefined, 'n1', 'web', ['properties']],
    // db failed and not extended: nothing to unextend, no child to offer.
    [1, 'n1', 'db', ['inService', 'deleteResource', 'properties', 'editProperties']],
    [1, 'n1', 'missing', []],
  ])('role %s on %s/%s enables %j', (role, server, tag, expected) => {
    expect(enabled(resourceCellFlags(context(role), server, tag))).toEqual(expected);
  });

  it('offers extend while a live server does not hold the hierarchy yet', () => {
    const base = context(1);
    const servers = alive('n1', 'n2', 'n3');
    const allStatus = { ...base.allStatus, n3: status(servers, []) };
    expect(resourceCellFlags({ ...base, servers, allStatus }, 'n1', 'web').extendResource).toBe(false);
    const deadThird = { ...allStatus, n3: status([{ name: 'n3', state: 'DEAD' }], []) };
    expect(resourceCellFlags({ ...base, servers, allStatus: deadThird }, 'n1', 'web').extendResource).toBe(true);
  });

  it.each([
    ['OSF', undefined, true],
    ['ISP', 'OutdatedDown', true],
    ['ISP', 'UpToDate', false],
  ])('a DRBD resource in %s with kit state %s has edit disabled: %s', (state, kitState, disabled) => {
    const servers = alive('n1');
    const allStatus = { n1: status(servers, [res('mirror', state, { application: 'scsi', resource: 'drbd', kit_state: kitState })]) };
    const ctx = context(1, { servers, allStatus });
    expect(resourceCellFlags(ctx, 'n1', 'mirror').editProperties).toBe(disabled);
    expect(rowMenuFlags(ctx, 'mirror').editProperties).toBe(false);
  });

  it.each([['ILLSTATE'], ['UNKNOWN'], [undefined]])('a resource in state %s enables nothing', (state) => {
    const servers = alive('n1');
    const ctx = context(1, { servers, allStatus: { n1: status(servers, [res('x', state)]) } });
    expect(enabled(resourceCellFlags(ctx, 'n1', 'x'))).toEqual([]);
  });

  it('needs a kit state when the kit keeps kit states', () => {
    const ctx = context(1, { keepsKitStates: () => true });
    expect(enabled(resourceCellFlags(ctx, 'n1', 'web'))).toEqual([]);
  });
});

describe('row menu', () => {
  it('enables an entry enabled on any server holding the row', () => {
    expect(enabled(rowMenuFlags(context(2), 'web'))).toEqual(['inService', 'outOfService', 'properties']);
    expect(rowHolders(context(1), 'web')).toEqual([{ server: 'n1', tag: 'web' }, { server: 'n2', tag: 'web' }]);
    expect(enabled(rowMenuFlags(context(1), 'missing'))).toEqual([]);
  });
});

describe('unextend and dependency lookups', () => {
  const servers = alive('n1', 'n2');
  const extended = (tag: string, state: string, parents: string[], children: string[]) =>
    res(tag, state, { ...deps(parents, children), ...eqv(['n1', tag, 1], ['n2', tag, 2]) });

  it('joins extended roots sharing an extended descendant and keeps groups out of service', () => {
    const n1: StatusRecord = status(servers, [
      extended('a', 'OSU', [], ['shared']),
      extended('b', 'OSU', [], ['shared']),
      extended('shared', 'OSU', ['a', 'b'], []),
      extended('c', 'ISP', [], []),
      res('local', 'OSU'),
    ]);
    expect(unextendableRootGroups(n1)).toEqual([['a', 'b']]);
  });

  it('offers as children only resources with the same servers in the same order and compatible states', () => {
    const n1Status = status(servers, [
      extended('p', 'ISP', [], []),
      extended('ok', 'ISP', [], []),
      extended('standby', 'OSU', [], []),
      res('local', 'ISP'),
    ]);
    const n2Status = status(servers, [
      extended('p', 'OSU', [], []), extended('ok', 'OSU', [], []), extended('standby', 'OSU', [], []),
    ]);
    const allStatus = { n1: n1Status, n2: n2Status };
    expect(validChildren(allStatus, 'n1', 'p', ['p', 'ok', 'standby', 'local'])).toEqual(['ok']);
    expect(validChildren(allStatus, 'n1', 'absent', ['ok'])).toEqual([]);
    expect(resourceCellFlags(context(1, { servers, allStatus }), 'n1', 'p').createDependency).toBe(false);
  });
});

describe('operations menu', () => {
  const { allStatus } = twoNodeCluster();
  it.each([
    [1, ['n1'], ENTRY_NAMES.filter((n) => !['createCommPath', 'deleteCommPath', 'editServerProperties'].includes(n))],
    [2, ['n1'], ['inService', 'outOfService', 'properties']],
    [3, ['n1'], ['properties']],
    [1, [], []],
    [undefined, ['n1'], []],
  ])('role %s with servers %j enables %j', (role, servers, expected) => {
    expect(enabled(operationsMenuFlags(role, servers, allStatus))).toEqual(expected);
  });

  it('leaves only create when no signed-in server has resources', () => {
    expect(enabled(operationsMenuFlags(1, ['n3'], allStatus))).toEqual(['createResource']);
  });
});
