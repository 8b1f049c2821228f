import type { ResourceRecord, StatusRecord } from '../../core/api/types';
import {
  FORCE_ONLINE, PAUSE_MIRROR, RESUME_MIRROR, firstWord, mirrorActionEnabled, mirrorDialogStart, mirrorEditErrors,
  mirrorEditRequests, mirrorEditValid, missingOpenKeys, percentText,
} from './mirrorRules';

type Instance = { state: string; kit_state?: string };

/** One mirror "md" on the named servers; every instance names the others as equivalents. */
function cluster(instances: Record<string, Instance>): Record<string, StatusRecord> {
  const servers = Object.keys(instances);
  return Object.fromEntries(servers.map((server) => {
    const record: ResourceRecord = {
      tag: 'md', application: 'scsi', resource: 'netraid', dependencies: { parents: [], children: [] }, ...instances[server],
      equivalencies: servers.filter((s) => s !== server).map((s) => ({ local_sys: server, local_tag: 'md', remote_sys: s, remote_tag: 'md' })),
    };
    return [server, { systems: [], resources: [record] }];
  }));
}

describe('mirror action enabling', () => {
  const source = { state: 'ISP', kit_state: 'ISP' };
  const inSync = { state: 'OSU', kit_state: 'InSync' };
  const paused = { state: 'OSU', kit_state: 'Paused' };
  it.each([
    ['source, targets in sync', { n1: source, n2: inSync }, 'n1', [false, true, false]],
    ['source, one target paused', { n1: source, n2: paused, n3: inSync }, 'n1', [true, true, false]],
    ['source, every target paused', { n1: source, n2: paused }, 'n1', [true, false, false]],
    ['target in sync', { n1: source, n2: inSync }, 'n2', [false, true, true]],
    ['paused target', { n1: source, n2: paused }, 'n2', [true, false, true]],
    ['target while nothing is in service', { n1: { state: 'OSU', kit_state: 'OSU' }, n2: inSync }, 'n2', [false, false, true]],
  ] as [string, Record<string, Instance>, string, boolean[]][])('%s', (_name, instances, server, expected) => {
    const all = cluster(instances);
    expect([RESUME_MIRROR, PAUSE_MIRROR, FORCE_ONLINE].map((action) => mirrorActionEnabled(action, all, server, 'md'))).toEqual(expected);
  });

  it('offers nothing for a mirror without equivalents or another kit', () => {
    const lonely = cluster({ n1: { state: 'OSU', kit_state: 'OSU' } });
    expect(mirrorActionEnabled(FORCE_ONLINE, lonely, 'n1', 'md')).toBe(false);
    const other = cluster({ n1: { state: 'OSU' }, n2: { state: 'ISP' } });
    other.n1.resources[0].resource = 'drbd';
    expect(mirrorActionEnabled(FORCE_ONLINE, other, 'n1', 'md')).toBe(false);
  });
});

describe('mirror action dialog start', () => {
  const two = cluster({ n1: { state: 'ISP' }, n2: { state: 'OSU', kit_state: 'InSync' }, n3: { state: 'OSU', kit_state: 'InSync' } });
  const one = cluster({ n1: { state: 'ISP' }, n2: { state: 'OSU', kit_state: 'InSync' } });
  it.each([
    ['a source with two targets chooses them', PAUSE_MIRROR, two, 'n1',
      { step: 'SELECT', multiTarget: true, server: 'n1', targetServers: [], loadChoices: true }],
    ['force online on a multi-target source loads no choices', FORCE_ONLINE, two, 'n1', { step: 'SELECT', loadChoices: false }],
    ['a source with one target confirms it', RESUME_MIRROR, one, 'n1', { step: 'CONFIRM', server: 'n1', targetServers: ['n2'] }],
    ['pausing from a target goes to the source', PAUSE_MIRROR, one, 'n2', { step: 'CONFIRM', server: 'n1', tag: 'md', targetServers: ['n2'], source: 'n1' }],
    ['force online on a target stays there', FORCE_ONLINE, one, 'n2', { step: 'CONFIRM', server: 'n2', targetServers: [] }],
  ] as [string, string, Record<string, StatusRecord>, string, object][])('%s', (_name, action, all, server, expected) => {
    expect(mirrorDialogStart(action, all, server, 'md')).toMatchObject(expected);
  });

  it('does not fail on a resource missing from the cluster state', () => {
    expect(mirrorDialogStart(PAUSE_MIRROR, {}, 'n9', 'ghost')).toMatchObject({ step: 'CONFIRM', server: '', targetServers: ['n9'] });
  });

  it('names what is missing to open', () => {
    expect(missingOpenKeys('', 'n1', '')).toBe('MirrorActionType,tag');
    expect(missingOpenKeys(PAUSE_MIRROR, 'n1', 'md')).toBe('');
  });
});

describe('mirror edit form', () => {
  const values = (compression_level: string, resync_speed_max: string, resync_speed_min: string) =>
    ({ compression_level, resync_speed_max, resync_speed_min, switchback: 'INTELLIGENT' });
  it.each([
    ['valid', values('3', '2000', '100'), {}],
    ['empty fields', values('', '', ''), { compression_level: 'NotEntered', resync_speed_max: 'NotEntered', resync_speed_min: 'NotEntered' }],
    ['level 10', values('10', '2000', '100'), { compression_level: 'NetRaid_CompressionLevelTooBig' }],
    ['maximum equal to the minimum', values('0', '100', '100'),
      { resync_speed_max: 'NetRaid_ResyncSppedMaxMinValueWarningMax', resync_speed_min: 'NetRaid_ResyncSppedMaxMinValueWarningMin' }],
    ['compared as numbers, not texts', values('0', '900', '1000'), { resync_speed_max: 'NetRaid_ResyncSppedMaxMinValueWarningMax' }],
  ])('%s', (_name, input, errors) => {
    expect(mirrorEditErrors(input)).toMatchObject(errors);
    expect(mirrorEditValid(input)).toBe(Object.keys(errors).length === 0);
  });

  const order = (input: Record<string, string>, before?: Record<string, string>) =>
    mirrorEditRequests('n1', 'md', input, before).map((u) => u.property_name);
  it('sends one update per field, the maximum first, reversed when it drops below the old minimum', () => {
    expect(order(values('1', '5000', '3000'))).toEqual(['compression_level', 'resync_speed_max', 'resync_speed_min', 'switchback']);
    // Raising both above the old maximum: the maximum first.
    expect(order(values('1', '5000', '3000'), values('1', '2000', '100'))).toEqual(['compression_level', 'resync_speed_max', 'resync_speed_min', 'switchback']);
    // Lowering the maximum below the old minimum: the minimum first.
    expect(order(values('1', '50', '10'), values('1', '2000', '100'))).toEqual(['switchback', 'resync_speed_min', 'resync_speed_max', 'compression_level']);
    expect(mirrorEditRequests('n1', 'md', values('1', '50', '10'))[1]).toEqual({ server: 'n1', tag: 'md', property_name: 'resync_speed_max', requestBody: { resync_speed_max: '50' } });
  });
});

describe('mirror values', () => {
  it.each([['/dev/sdb (20.0 GB)', '/dev/sdb'], ['  /dev/sdc  ', '/dev/sdc'], ['', '']])('disk choice %j is sent as %j', (choice, sent) => {
    expect(firstWord(choice)).toBe(sent);
  });
  it.each([[42, '42%'], [42.5, '42.50%'], ['7', '7%'], [33.333, '33.33%']])('progress %j reads %s', (percent, shown) => {
    expect(percentText(percent)).toBe(shown);
  });
});
