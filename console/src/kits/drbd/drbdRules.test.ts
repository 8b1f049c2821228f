// The DRBD kit's pure rules: speed values, edit validity, the fields an edit sends, percentages,
// replication mode keys and the action enabling rules.
import type { StatusRecord } from '../../core/api/types';
import {
  changedEditFields, editValuesValid, enabledDrbdActions, firstWord, formatPercent, formatSpeed, initialEditValues,
  initialTargets, replicationModeKey, speedLimitsConflict,
} from './drbdRules';

const M = (value: number) => ({ value, unit: 'M' });
const K = (value: number) => ({ value, unit: 'K' });

describe('speed values', () => {
  it.each([
    [M(100), '100 MB/s'], [K(0), '0 KB/s'], [undefined, '-'], ['', '-'], ['fast', 'fast'], [{ value: -1, unit: 'M' }, '{"value":-1,"unit":"M"}'],
  ])('%j shows as %s', (value, shown) => expect(formatSpeed(value)).toBe(shown));

  it.each([
    [M(1), K(500), false], // 1,024 KB/s is above 500
    [M(1), K(1024), true],
    [K(10), K(10), true],
    [K(9), M(1), true],
    [M(2), M(1), false],
  ])('max %j over min %j conflicts: %s', (max, min, conflict) => expect(speedLimitsConflict(max, min)).toBe(conflict));
});

describe('edit values', () => {
  const original = { resync_rate: M(100), resync_speed_max: M(400), resync_speed_min: M(4), switchback: 'INTELLIGENT' };

  it('start from the resource, with 0 MB/s for a missing or broken speed', () => {
    expect(initialEditValues('AUTOMATIC', { resync_rate: K(512), resync_speed_max: 'x' })).toEqual({
      switchback: 'AUTOMATIC', resync_rate: K(512), resync_speed_max: M(0), resync_speed_min: M(0),
    });
    expect(initialEditValues(undefined, undefined).switchback).toBe('INTELLIGENT');
  });

  it.each([
    ['nothing changed', {}, false],
    ['a changed rate', { resync_rate: M(50) }, true],
    ['a changed switchback', { switchback: 'AUTOMATIC' }, true],
    ['max not above min', { resync_speed_max: M(4) }, false],
    ['max above min in another unit', { resync_speed_max: M(1), resync_speed_min: K(500) }, false],
    ['a missing speed', { resync_rate: undefined }, false],
    ['an empty switchback', { switchback: '' }, false],
  ])('%s: valid %s', (_name, change, valid) => expect(editValuesValid({ ...original, ...change }, original)).toBe(valid));

  it('sends only the edited fields, in their fixed order', () => {
    const input = { ...original, switchback: 'AUTOMATIC', resync_speed_min: K(8), resync_rate: M(100) };
    expect(changedEditFields(input, original)).toEqual(['resync_speed_min', 'switchback']);
    expect(changedEditFields(input, undefined)).toEqual(['resync_rate', 'resync_speed_max', 'resync_speed_min', 'switchback']);
  });
});

describe('display rules', () => {
  it.each([[100, '100%'], [62.5, '62.50%'], ['87.256', '87.26%'], [undefined, '-']])('percent %j shows as %s', (value, shown) =>
    expect(formatPercent(value)).toBe(shown));

  it.each([['Asynchronous', 'DrbdAsynchronous'], ['Memory Synchronous', 'DrbdMemorySynchronous'], ['MemorySynchronous', 'DrbdMemorySynchronous']])(
    'mode %s reads %s', (mode, key) => expect(replicationModeKey(mode)).toBe(key));

  it('reduces a disk choice to the device', () => expect(firstWord('/dev/sdc (20.0 GiB)')).toBe('/dev/sdc'));

  it('preselects the opened server when offered, else every choice', () => {
    expect(initialTargets(['node1', 'node2'], 'node2')).toEqual(['node2']);
    expect(initialTargets(['node1', 'node3'], 'node2')).toEqual(['node1', 'node3']);
  });
});

describe('action enabling', () => {
  const drbd = (tag: string, state: string, kitState: string | undefined, peers: [string, string][]) => ({
    tag, state, kit_state: kitState, application: 'scsi', resource: 'drbd', dependencies: { parents: [], children: [] },
    equivalencies: peers.map(([sys, t]) => ({ remote_sys: sys, remote_tag: t })),
  });
  const cluster = (node1: string, node1Kit: string | undefined, node2Kit: string, node3Kit: string): Record<string, StatusRecord> => ({
    node1: { systems: [], resources: [drbd('d', node1, node1Kit, [['node2', 'd'], ['node3', 'd']])] },
    node2: { systems: [], resources: [drbd('d', 'OSU', node2Kit, [['node1', 'd'], ['node3', 'd']])] },
    node3: { systems: [], resources: [drbd('d', 'OSU', node3Kit, [['node1', 'd'], ['node2', 'd']])] },
  });

  it.each([
    // [where, node1 state, node1 kit, node2 kit, node3 kit, take down, pause, resume, force]
    ['primary with peers in sync', 'node1', 'ISP', 'ISP', 'UpToDateActive', 'UpToDateActive', false, true, true, false],
    ['primary whose peers are all paused', 'node1', 'ISP', 'ISP', 'Paused', 'Paused', false, false, true, false],
    ['a paused peer', 'node2', 'ISP', 'ISP', 'Paused', 'UpToDateActive', false, false, true, true],
    ['a peer that is up, unconnected', 'node2', 'OSU', 'OSU', 'UpToDateUp', 'UpToDateUp', true, true, true, true],
    ['a peer reporting no kit state', 'node3', 'OSU', 'OSU', 'UpToDateUp', 'Primary', true, true, true, true],
  ])('%s', (_name, server, node1State, node1Kit, node2Kit, node3Kit, down, pause, resume, force) => {
    expect(enabledDrbdActions(cluster(node1State, node1Kit, node2Kit, node3Kit), server, 'd')).toEqual({
      TakeResourceDown: down, PauseReplication: pause, ResumeReplication: resume, ForceResourcePrimary: force,
    });
  });

  it('offers nothing without equivalencies or for another kit', () => {
    const alone = { node1: { systems: [], resources: [drbd('d', 'OSU', 'UpToDateUp', [])] } };
    expect(Object.values(enabledDrbdActions(alone, 'node1', 'd')).some(Boolean)).toBe(false);
    const other = { node1: { systems: [], resources: [{ ...drbd('d', 'OSU', 'UpToDateUp', [['node2', 'd']]), resource: 'netraid' }] } };
    expect(Object.values(enabledDrbdActions(other, 'node1', 'd')).some(Boolean)).toBe(false);
  });
});
