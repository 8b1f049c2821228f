// Server policies: display texts and the difference sent when they are edited.

export type Flag = boolean | null | undefined;
export interface FailoverFlags {
  confirm_failover?: Flag;
  block_failover?: Flag;
}
export type FailoverMap = Record<string, FailoverFlags>;
export interface Policies {
  shutdown_strategy?: string;
  failover?: FailoverMap;
}

export const FLAG_NAMES = ['confirm_failover', 'block_failover'] as const;
export type FlagName = (typeof FLAG_NAMES)[number];

/** Fixed texts, the same in every language. */
export function shutdownStrategyText(value: unknown): string {
  if (value === undefined || value === null) return 'Unknown';
  return value === 'switchover' ? 'Switchover Resources' : 'Do not Switchover Resources';
}

export function flagText(value: Flag): string {
  if (value === true) return 'On';
  if (value === false) return 'Off';
  return 'Unknown';
}

export function stateText(state: unknown): string {
  if (state === 'ALIVE') return 'Alive';
  if (state === 'DEAD') return 'Dead';
  return 'Unknown';
}

export function operatingSystemText(distname: unknown, distver: unknown): string {
  if (!distname && !distver) return 'Unknown';
  return `${distname ?? ''} ${distver ?? ''}`.trim();
}

/** Rows of the failover map sorted by server name. */
export function failoverRows(failover: FailoverMap | undefined): [string, FailoverFlags][] {
  return Object.entries(failover ?? {}).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

/** For each server in both maps, only the flags whose edited value differs; unchanged servers left out. */
export function failoverDifference(original: FailoverMap | undefined, edited: FailoverMap | undefined): FailoverMap {
  const difference: FailoverMap = {};
  for (const [server, flags] of Object.entries(edited ?? {})) {
    const before = original?.[server];
    if (!before) continue;
    const changed: FailoverFlags = {};
    for (const name of FLAG_NAMES) if (flags[name] !== before[name]) changed[name] = flags[name];
    if (Object.keys(changed).length > 0) difference[server] = changed;
  }
  return difference;
}

export interface PolicyRequest {
  policy: 'failover' | 'shutdown_strategy';
  body: unknown;
}

/** The PATCH requests an edit needs, failover first. */
export function policyRequests(original: Policies | undefined, edited: Policies | undefined): PolicyRequest[] {
  const requests: PolicyRequest[] = [];
  if (JSON.stringify(original?.failover) !== JSON.stringify(edited?.failover)) {
    const body = failoverDifference(original?.failover, edited?.failover);
    if (Object.keys(body).length > 0) requests.push({ policy: 'failover', body });
  }
  if (edited?.shutdown_strategy !== undefined && original?.shutdown_strategy !== edited.shutdown_strategy) {
    requests.push({ policy: 'shutdown_strategy', body: { shutdown_strategy: edited.shutdown_strategy } });
  }
  return requests;
}

/** The edited policies with one flag of one server set. */
export function withFlag(policies: Policies, server: string, flag: FlagName, value: boolean): Policies {
  const failover = { ...(policies.failover ?? {}) };
  failover[server] = { ...failover[server], [flag]: value };
  return { ...policies, failover };
}
