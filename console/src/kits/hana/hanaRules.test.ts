import type { StatusRecord } from '../../core/api/types';
import { HANA_ACTIONS, actionBody, actionEnabled, initialReplication, missingActionInputs, replicationPeers } from './hanaRules';

describe('HANA action enabling by kit state', () => {
  // kit state → [takeover, stop all DBs, force in service]
  it.each<[string | undefined, boolean[]]>([
    ['SecondaryActive', [true, false, true]],
    ['SecondarySyncing', [false, false, true]],
    ['OSU', [true, false, true]],
    ['OSUHDBNotRunning', [true, false, true]],
    ['ISP', [false, true, false]],
    ['ISPSecondary', [false, true, false]],
    ['OSF', [false, false, true]],
    ['NoSuchCode', [false, false, false]],
    [undefined, [false, false, false]],
  ])('%s', (kitState, enabled) => {
    expect(HANA_ACTIONS.map((action) => actionEnabled(action, kitState))).toEqual(enabled);
  });

  it('sends the takeover target and the restore level', () => {
    expect(actionBody('takeover-with-handshake', 'node2')).toEqual({ restore_level: 'resource', sys: 'node2' });
    expect(actionBody('force-online', 'node2')).toEqual({ restore_level: 'resource' });
    expect(actionBody('stop-all-dbs', 'node2')).toEqual({});
  });
});

it.each([
  ['takeover-with-handshake', 'node1', 'hana', ''],
  [undefined, 'node1', 'hana', 'HANA resource action type'],
  [undefined, '', '', 'HANA resource action type, server, resource tag'],
  ['stop-all-dbs', 'node1', undefined, 'resource tag'],
])('an action dialog for %s on %s/%s lacks "%s"', (type, server, tag, missing) => {
  expect(missingActionInputs(type, server, tag)).toBe(missing);
});

describe('replication settings of an extend', () => {
  const hana = (tag: string) => ({ tag, application: 'database', resource: 'hana', dependencies: { parents: [], children: [] } });
  const status = (resources: ReturnType<typeof hana>[]): StatusRecord => ({ systems: [], resources });
  const allStatus = { node1: status([hana('db')]), node2: status([hana('db')]), node3: status([]), node4: status([hana('other')]) };

  it('asks only towards the other servers holding the database', () => {
    expect(replicationPeers(allStatus, 'node1', 'node3', 'db')).toEqual(['node2']);
    expect(replicationPeers(allStatus, 'node1', 'node2', 'db')).toEqual([]);
  });

  it('starts every peer at async log replay and keeps settings already made', () => {
    expect(initialReplication(['node2', 'node3'])).toEqual({
      node2: { replication_mode: 'async', operation_mode: 'logreplay' }, node3: { replication_mode: 'async', operation_mode: 'logreplay' },
    });
    const chosen = { node2: { replication_mode: 'sync', operation_mode: 'logreplay_readaccess' } };
    expect(initialReplication(['node2'], chosen)).toBe(chosen);
  });
});
