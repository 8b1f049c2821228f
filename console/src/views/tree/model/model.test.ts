import { describe, expect, it } from 'vitest';
import type { CommPath, StatusRecord } from '../../../core/api/types';
import { alive, deps, eqv, res, status, twoNodeCluster } from './fixtures';
import { createHeaderItems } from './headerItems';
import { createGlobalResourceTree, createResourceItems, getGlobalResourceRoots, getRootResources, sameRows } from './resourceRows';
import { rollupStatus, rowStatus } from './rowStatus';
import { commPathHealth, serverStatus } from './serverStatus';
import { sortRows } from './sortRows';
import type { GlobalResourceRow, ResourceItem, RowStatus } from './types';

const paths = (...states: string[]): CommPath[] => states.map((state) => ({ state }));

describe('server header status', () => {
  it.each([
    [undefined, 'UNKNOWN'],
    [paths(), 'EMPTY'],
    [paths('DEAD', 'UNKNOWN'), 'FAILED'],
    [paths('ALIVE'), 'NORMAL'],
    [paths('ALIVE', 'DEAD'), 'WARNING'],
    [paths('ALIVE', 'ALIVE'), 'NORMAL'],
    [paths('ALIVE', 'ALIVE', 'DEAD'), 'DEGRADED'],
  ])('paths %j have health %s', (list, health) => {
    expect(commPathHealth(list)).toBe(health);
  });

  it.each([
    ['ALIVE', 'EMPTY', 'Alive'],
    ['ALIVE', 'NORMAL', 'Alive'],
    ['ALIVE', 'WARNING', 'Warning'],
    ['ALIVE', 'DEGRADED', 'Warning'],
    ['ALIVE', 'FAILED', 'Warning'],
    ['ALIVE', 'UNKNOWN', 'Unknown'],
    ['DEAD', 'FAILED', 'Dead'],
    ['UNKNOWN', 'NORMAL', 'Unknown'],
    [undefined, 'NORMAL', 'Unknown'],
  ] as const)('state %s with health %s is %s', (state, health, text) => {
    expect(serverStatus(state, health)).toBe(text);
  });

  it('builds one column per server in the given order', () => {
    const servers = [{ name: 'b', state: 'ALIVE' }, { name: 'a', state: 'DEAD' }, { name: 'c', state: 'ALIVE' }];
    expect(createHeaderItems(servers, { b: paths('ALIVE', 'DEAD'), a: paths() })).toEqual([
      { name: 'b', status: 'Warning' },
      { name: 'a', status: 'Dead' },
      { name: 'c', status: 'Unknown' },
    ]);
    expect(createHeaderItems([], {})).toEqual([]);
  });
});

const item = (status: string | undefined): ResourceItem => ({ server: 's', tag: 't', id: '', status, app: '', type: '', priority: 1 });

describe('row status and roll-up', () => {
  it.each([
    [['ISP', 'ISP'], false, 'unknown'],
    [['ISP', 'ISU'], false, 'unknown'],
    [['ISP', 'OSU', 'OSF'], false, 'degraded'],
    [['ISU', 'OSU', undefined], false, 'degraded'],
    [['ISP'], false, 'warning'],
    [['ISP'], true, 'normal'],
    [['ISP', 'OSF'], false, 'warning'],
    [['ISP', 'OSU'], false, 'normal'],
    [['ISU', 'OSU', 'OSU'], false, 'normal'],
    [['OSU', 'OSU'], false, 'failed'],
    [['UNKNOWN', 'UNKNOWN'], false, 'failed'],
    [['ILLSTATE'], false, 'failed'],
  ] as const)('%j (single-server %s) is %s', (states, solo, expected) => {
    expect(rowStatus(states.map(item), solo)).toBe(expected);
  });

  const row = (globalStatus: RowStatus, children: GlobalResourceRow[] = []): GlobalResourceRow =>
    ({ name: '', id: '', globalStatus, resources: {}, children, row: 0 });

  it.each([
    [[], 'empty'],
    [[row('normal')], 'normal'],
    [[row('normal'), row('degraded')], 'degraded'],
    [[row('degraded'), row('warning'), row('normal')], 'warning'],
    [[row('warning'), row('unknown'), row('degraded')], 'unknown'],
    [[row('unknown'), row('normal', [row('failed')])], 'failed'],
    [[row('normal', [row('normal', [row('warning')])])], 'warning'],
  ] as const)('rows %# roll up to %s', (rows, expected) => {
    expect(rollupStatus([...rows])).toBe(expected);
  });
});

describe('rows of the grid', () => {
  it('takes the resources without parents as roots', () => {
    const { allStatus } = twoNodeCluster();
    expect(getRootResources(allStatus.n1).map((r) => r.tag)).toEqual(['web', 'db']);
    expect(getRootResources(undefined)).toEqual([]);
  });

  it('groups equivalent roots into one row owned by the first server in column order', () => {
    const { servers, allStatus } = twoNodeCluster();
    expect(getGlobalResourceRoots(servers, allStatus)).toEqual([
      [{ server: 'n1', tag: 'web' }, { server: 'n2', tag: 'web' }],
      [{ server: 'n1', tag: 'db' }],
      [{ server: 'n2', tag: 'fs' }],
    ]);
    const reversed = [...servers].reverse();
    expect(getGlobalResourceRoots(reversed, allStatus)[0]).toEqual([{ server: 'n2', tag: 'web' }, { server: 'n1', tag: 'web' }]);
  });

  it('drops a root whose equivalent has a parent on the other server', () => {
    const servers = alive('n1', 'n2');
    const allStatus = {
      n1: status(servers, [res('x', 'ISP', eqv(['n1', 'x', 1], ['n2', 'x', 2]))]),
      n2: status(servers, [res('top', 'OSU', deps([], ['x'])), res('x', 'OSU', { ...deps(['top'], []), ...eqv(['n2', 'x', 2], ['n1', 'x', 1]) })]),
    };
    expect(getGlobalResourceRoots(servers, allStatus)).toEqual([[{ server: 'n2', tag: 'top' }]]);
  });

  it('nests children, numbers rows in pre-order and rates each row', () => {
    const { servers, allStatus } = twoNodeCluster();
    const rows = createGlobalResourceTree(servers, allStatus);
    const outline = (list: GlobalResourceRow[]): unknown[] =>
      list.map((r) => [r.row, r.name, r.id, r.globalStatus, Object.keys(r.resources), outline(r.children)]);
    expect(outline(rows)).toEqual([
      [0, 'web', 'web-id', 'normal', ['n1', 'n2'], [[1, 'ip', 'ip-id', 'normal', ['n1', 'n2'], []]]],
      [2, 'db', 'db-id', 'failed', ['n1'], []],
      [3, 'fs', 'fs-id', 'warning', ['n2'], []],
    ]);
    expect(rows[0].resources.n2).toEqual({ server: 'n2', tag: 'web', id: 'web-id', status: 'OSU', kitStatus: undefined, app: 'gen', type: 'app', priority: 10 });
    expect(createGlobalResourceTree([], allStatus)).toEqual([]);
    expect(createGlobalResourceTree(servers, {})).toEqual([]);
  });

  it('shows an equivalent on an unreachable server as an unknown placeholder with its remote priority', () => {
    const servers = alive('n1', 'n2');
    const allStatus = { n1: status(servers, [res('web', 'ISP', eqv(['n1', 'web', 1], ['n2', 'web-dr', 20]))]) };
    const rows = createGlobalResourceTree(servers, allStatus);
    expect(rows).toHaveLength(1);
    expect(rows[0].resources['n2']).toEqual({ server: 'n2', tag: 'web-dr', id: 'unknown', status: 'UNKNOWN', app: 'unknown', type: 'unknown', priority: 20 });
    expect(rows[0].globalStatus).toBe('warning');
    expect(createResourceItems([{ server: 'n3', tag: 'nowhere' }], allStatus).n3.priority).toBe(1);
  });

  it('lists each child of a row once when a child also depends on its sibling on every server', () => {
    // top -> c -> d and top -> d, on both servers; a grandchild's rows must not undo the row's own
    // record of the children it has already listed from the other server.
    const servers = alive('n1', 'n2');
    const onServer = (me: string, other: string, state: string) => status(servers, [
      res('top', state, { ...deps([], ['c', 'd']), ...eqv([me, 'top', 1], [other, 'top', 2]) }),
      res('c', state, { ...deps(['top'], ['d']), ...eqv([me, 'c', 1], [other, 'c', 2]) }),
      res('d', state, { ...deps(['top', 'c'], []), ...eqv([me, 'd', 1], [other, 'd', 2]) }),
    ]);
    const rows = createGlobalResourceTree(servers, { n1: onServer('n1', 'n2', 'ISP'), n2: onServer('n2', 'n1', 'OSU') });
    const outline = (list: GlobalResourceRow[]): unknown[] => list.map((r) => [r.row, r.name, outline(r.children)]);
    expect(outline(rows)).toEqual([[0, 'top', [[1, 'c', [[2, 'd', []]]], [3, 'd', []]]]]);
  });

  it.each([
    ['the same records', (a: Record<string, StatusRecord>) => ({ ...a }), true],
    ['the same records in another order', (a: Record<string, StatusRecord>) => ({ n2: a.n2, n1: a.n1 }), true],
    ['a server added by name only', (a: Record<string, StatusRecord>) => ({ ...a, n3: status(alive('n3'), []) }), true],
    ['a new record of one server', (a: Record<string, StatusRecord>) => ({ ...a, n2: { ...a.n2 } }), false],
    ['a server that no longer reports its resources', (a: Record<string, StatusRecord>) => ({ ...a, n2: status(alive('n2'), []) }), false],
    ['a server that left', (a: Record<string, StatusRecord>) => ({ n1: a.n1 }), false],
  ])('rebuilds the rows or not after %s', (_name, change, same) => {
    const { allStatus } = twoNodeCluster();
    expect(sameRows(allStatus, change(allStatus))).toBe(same);
    expect(sameRows(change(allStatus), allStatus)).toBe(same);
  });

  it('lists a child held on several servers under different tags once', () => {
    const servers = alive('n1', 'n2');
    const allStatus = {
      n1: status(servers, [res('p', 'ISP', { ...deps([], ['c1']), ...eqv(['n1', 'p', 1], ['n2', 'p', 2]) }), res('c1', 'ISP', { ...deps(['p'], []), ...eqv(['n1', 'c1', 1], ['n2', 'c2', 2]) })]),
      n2: status(servers, [res('p', 'OSU', { ...deps([], ['c2']), ...eqv(['n2', 'p', 2], ['n1', 'p', 1]) }), res('c2', 'OSU', { ...deps(['p'], []), ...eqv(['n2', 'c2', 2], ['n1', 'c1', 1]) })]),
    };
    const rows = createGlobalResourceTree(servers, allStatus);
    expect(rows[0].children.map((c) => [c.name, c.resources.n2.tag])).toEqual([['c1', 'c2']]);
  });
});

describe('sorting', () => {
  const leaf = (name: string, id: string, children: GlobalResourceRow[] = []): GlobalResourceRow =>
    ({ name, id, globalStatus: 'normal', resources: {}, children, row: 0 });
  const rows = [leaf('b', '2', [leaf('y', '9'), leaf('x', '1')]), leaf('a', '3'), leaf('B', '1')];
  const names = (list: GlobalResourceRow[]): unknown[] => list.map((r) => (r.children.length ? [r.name, names(r.children)] : r.name));

  it.each([
    ['NoSort', 'Tag', [['b', ['y', 'x']], 'a', 'B']],
    ['Ascending', 'Tag', ['B', 'a', ['b', ['x', 'y']]]],
    ['Descending', 'Tag', [['b', ['y', 'x']], 'a', 'B']],
    ['Descending', 'ID', ['a', ['b', ['y', 'x']], 'B']],
    ['Ascending', 'ID', ['B', ['b', ['x', 'y']], 'a']],
  ] as const)('%s by %s', (sort, type, expected) => {
    expect(names(sortRows(rows, sort, type))).toEqual(expected);
  });

  it('leaves the derived rows untouched', () => {
    sortRows(rows, 'Ascending', 'Tag');
    expect(names(rows)).toEqual([['b', ['y', 'x']], 'a', 'B']);
  });
});
