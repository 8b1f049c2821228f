import type { CommPath } from '../../core/api/types';
import {
  buildPairTables, consideredServers, deleteWarnings, isValidPriority, proposePriority, rowStatus, selectedTables,
  serverHealth, summaryHealth,
} from './pairTables';

const path = (sys: string, local: string, remote: string, priority: number | string, state = 'ALIVE'): CommPath =>
  ({ sys, local_ip: local, remote_ip: remote, priority, type: 'TCP', state });

describe('rowStatus', () => {
  it.each([
    ['ALIVE', 'ALIVE', 'ALIVE'],
    ['ALIVE', 'DEAD', 'DEAD'],
    ['DEAD', undefined, 'DEAD'],
    ['ALIVE', undefined, 'UNKNOWN'],
    ['UNKNOWN', 'ALIVE', 'UNKNOWN'],
  ])('%s with reverse %s is %s', (forward, reverse, expected) => {
    expect(rowStatus(forward, reverse)).toBe(expected);
  });
});

describe('buildPairTables', () => {
  it('matches three paths each way into one table, sorted by priority', () => {
    const lists = {
      n1: [path('n2', 'a2', 'b2', 2, 'DEAD'), path('n2', 'a1', 'b1', '1'), path('n2', 'a3', 'b3', 10)],
      n2: [path('n1', 'b1', 'a1', 1), path('n1', 'b2', 'a2', 2, 'DEAD'), path('n1', 'b3', 'a3', 10)],
    };
    const tables = buildPairTables(['n1', 'n2'], lists);
    expect(tables).toHaveLength(1);
    expect(tables[0].localServer).toBe('n1');
    expect(tables[0].paths.map((row) => [row.localIPAddress, row.priority, row.status])).toEqual([
      ['a1', '1', 'ALIVE'], ['a2', '2', 'DEAD'], ['a3', '10', 'ALIVE'],
    ]);
    expect(lists.n2).toHaveLength(3);
  });

  it('gives one-sided paths tables of their own, in either direction', () => {
    const tables = buildPairTables(['n1', 'n2', 'n3'], {
      n1: [path('n2', 'a1', 'b1', 1)],
      n2: [path('n1', 'b9', 'a9', 1, 'DEAD')],
      n3: [],
    });
    expect(tables.map((t) => [t.localServer, t.remoteServer, t.paths[0].status])).toEqual([
      ['n1', 'n2', 'UNKNOWN'], ['n2', 'n1', 'DEAD'],
    ]);
  });

  it('groups by remote server in order of first appearance', () => {
    const tables = buildPairTables(['n1'], { n1: [path('n3', 'a', 'c', 1), path('n2', 'a', 'b', 1), path('n3', 'x', 'y', 2)] });
    expect(tables.map((t) => [t.remoteServer, t.paths.length])).toEqual([['n3', 2], ['n2', 1]]);
  });
});

describe('health', () => {
  it.each([
    [undefined, 'UNKNOWN'],
    [[], 'EMPTY'],
    [['DEAD'], 'FAILED'],
    [['ALIVE'], 'NORMAL'],
    [['ALIVE', 'DEAD'], 'WARNING'],
    [['ALIVE', 'ALIVE', 'DEAD'], 'DEGRADED'],
    [['ALIVE', 'ALIVE'], 'NORMAL'],
  ])('paths %j give %s', (states, expected) => {
    expect(serverHealth(states?.map((state, i) => path('x', `l${i}`, `r${i}`, i + 1, state)))).toBe(expected);
  });

  it('summarises by the worst of the order FAILED, UNKNOWN, WARNING, DEGRADED, NORMAL, EMPTY', () => {
    const alive = [path('n2', 'a', 'b', 1)];
    expect(summaryHealth([], {})).toBe('UNKNOWN');
    expect(summaryHealth(['n1', 'n2'], { n1: alive, n2: [] })).toBe('NORMAL');
    expect(summaryHealth(['n1', 'n2'], { n1: alive })).toBe('UNKNOWN');
    expect(summaryHealth(['n1', 'n2'], { n1: [...alive, path('n2', 'c', 'd', 2, 'DEAD')], n2: alive })).toBe('WARNING');
  });
});

describe('priorities', () => {
  it.each([
    [[], 'n2', '1'],
    [[path('n3', 'a', 'b', 1)], 'n2', '1'],
    [[path('n2', 'a', 'b', 1), path('n2', 'c', 'd', '2')], 'n2', '3'],
    [[path('n2', 'a', 'b', 2)], 'n2', '1'],
    [Array.from({ length: 99 }, (_, i) => path('n2', `a${i}`, `b${i}`, i + 1)), 'n2', '0'],
  ])('proposes from %j towards %s: %s', (paths, remote, expected) => {
    expect(proposePriority(paths, remote)).toBe(expected);
  });

  it.each([['1', true], ['99', true], ['0', false], ['100', false], ['1.5', false], ['', false], ['x', false]])(
    '%j valid: %s', (value, valid) => expect(isValidPriority(value)).toBe(valid),
  );

  it('puts the primary server first', () => {
    expect(consideredServers(['n2', 'n1', 'n3'], 'n1')).toEqual(['n1', 'n2', 'n3']);
    expect(consideredServers(['n2'], 'n1')).toEqual(['n2']);
  });
});

describe('deleteWarnings', () => {
  const lists = { n1: [path('n2', 'a1', 'b1', 1), path('n2', 'a2', 'b2', 2), path('n3', 'a1', 'c1', 1)] };
  const tables = buildPairTables(['n1'], lists);
  const resources = {
    n1: [
      { tag: 'ip', equivalencies: [{ remote_sys: 'n2' }, { remote_sys: 'n3' }] },
      { tag: 'fs', equivalencies: [{ remote_sys: 'n3' }] },
      { tag: 'app' },
    ],
  };

  it.each([
    ['one of two paths to n2', [[true, false], [false]], []],
    ['both paths to n2', [[true, true], [false]], [{ server: 'n1', tags: ['ip'] }]],
    ['every path', [[true, true], [true]], [{ server: 'n1', tags: ['ip', 'fs'] }]],
  ])('%s', (_, checked, expected) => {
    expect(deleteWarnings(['n1'], lists, selectedTables(tables, checked), resources)).toEqual(expected);
  });

  it('drops tables without a checked row from the selection', () => {
    expect(selectedTables(tables, [[false, true], [false]]).map((t) => [t.remoteServer, t.paths.length])).toEqual([['n2', 1]]);
  });
});
