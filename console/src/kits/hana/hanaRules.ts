// The SAP HANA kit's rules: which actions a kit state enables, what an action dialog lacks to
// start, and the replication settings an extend starts from.
import type { StatusRecord } from '../../core/api/types';

export const HANA_ID = { arkApp: 'database', arkType: 'hana' };

export const HANA_ACTIONS = ['takeover-with-handshake', 'stop-all-dbs', 'force-online'] as const;
export type HanaAction = (typeof HANA_ACTIONS)[number];

interface ActionKeys {
  title: string;
  execute: string;
  inProgress: string;
  success: string;
  failure: string;
}

const keysOf = (stem: string): ActionKeys => ({
  title: `Hana${stem}`,
  execute: `HanaExecute${stem}`,
  inProgress: `HanaInProgress${stem}`,
  success: `HanaSuccess${stem}`,
  failure: `HanaFailure${stem}`,
});

export const ACTION_KEYS: Record<HanaAction, ActionKeys> = {
  'takeover-with-handshake': keysOf('TakeoverWithHandshake'),
  'stop-all-dbs': keysOf('StopAllDbs'),
  'force-online': keysOf('ForceOnline'),
};

const ENABLING: Record<HanaAction, readonly string[]> = {
  'takeover-with-handshake': ['OSU', 'OSUHDBNotRunning', 'SecondaryActive'],
  'stop-all-dbs': ['ISP', 'ISU', 'ISPSapStartSrvNotRunning', 'ISPHDBNotRunning', 'ISPSecondary', 'ISPHSRDisabled',
    'ISPUnknownReplMode', 'ISPSuspended'],
  'force-online': ['OSF', 'OSU', 'OSUStopped', 'OSUSapStartSrvNotRunning', 'OSUHDBNotRunning', 'OSUUnknownReplMode', 'OSUPrimary',
    'OSUHSRDisabled', 'OSUHDBRunning', 'OSUHSRError', 'SecondaryUnknownHSRStatus', 'SecondaryInitializing', 'SecondarySyncing',
    'SecondaryActive', 'OSUUnexpectedHSRState', 'OSUSuspended'],
};

export const isHanaAction = (type: string | undefined): type is HanaAction => HANA_ACTIONS.includes(type as HanaAction);

/** Whether the action is offered for a resource in this kit state. */
export const actionEnabled = (action: HanaAction, kitState: string | undefined): boolean =>
  kitState !== undefined && ENABLING[action].includes(kitState);

/** The body each action posts. */
export function actionBody(action: HanaAction, server: string): Record<string, string> {
  if (action === 'takeover-with-handshake') return { restore_level: 'resource', sys: server };
  if (action === 'force-online') return { restore_level: 'resource' };
  return {};
}

/** What an action dialog lacks to start, in the words the error message lists. */
export function missingActionInputs(type: string | undefined, server: string | undefined, tag: string | undefined): string {
  const missing: string[] = [];
  if (!type) missing.push('HANA resource action type');
  if (!server) missing.push('server');
  if (!tag) missing.push('resource tag');
  return missing.join(', ');
}

export type ReplicationInfo = Record<string, { replication_mode: string; operation_mode: string }>;

export const REPLICATION_MODES = ['async', 'sync', 'syncmem'] as const;
export const OPERATION_MODES = ['logreplay', 'logreplay_readaccess'] as const;

/**
 * The servers an extend sets replication towards: those holding the database under the template
 * tag, other than the template server and the target itself.
 */
export function replicationPeers(allStatus: Record<string, StatusRecord>, templateServer: string, targetServer: string, templateTag: string): string[] {
  return Object.keys(allStatus).filter((server) => server !== templateServer && server !== targetServer
    && allStatus[server].resources.some((r) => r.tag === templateTag && r.application === HANA_ID.arkApp && r.resource === HANA_ID.arkType));
}

/** Async log replay towards every peer, kept where already set. */
export function initialReplication(peers: string[], current: ReplicationInfo = {}): ReplicationInfo {
  if (Object.keys(current).length > 0) return current;
  return Object.fromEntries(peers.map((server) => [server, { replication_mode: 'async', operation_mode: 'logreplay' }]));
}

/** "logreplay_readaccess" → "Logreplay_readaccess": a mode as the confirm view shows it. */
export const capitalised = (value: string) => value.charAt(0).toUpperCase() + value.slice(1);
