// Communication paths as pairs of servers: both directions matched into one row each,
// the health of a server's paths, and the summary over the cluster.
import type { CommPath } from '../../core/api/types';

export type PathState = 'ALIVE' | 'DEAD' | 'UNKNOWN';
export type PathHealth = 'EMPTY' | 'NORMAL' | 'WARNING' | 'DEGRADED' | 'FAILED' | 'UNKNOWN';

export interface PathRow {
  localIPAddress: string;
  remoteIPAddress: string;
  priority: string;
  type: string;
  status: PathState;
}

export interface PairTable {
  localServer: string;
  remoteServer: string;
  paths: PathRow[];
}

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));
const priorityOf = (path: CommPath) => Number(path.priority);

/** The path of `remoteList` that runs back along `path` from the remote server to `local`. */
export function findReversePath(remoteList: CommPath[] | undefined, local: string, path: Record<string, unknown>) {
  return remoteList?.findIndex((candidate) =>
    candidate.sys === local && candidate.local_ip === path.remote_ip && candidate.remote_ip === path.local_ip
    && candidate.type === path.type) ?? -1;
}

export function rowStatus(forward: unknown, reverse: unknown): PathState {
  if (forward === 'DEAD' || reverse === 'DEAD') return 'DEAD';
  if (forward === 'ALIVE' && reverse === 'ALIVE') return 'ALIVE';
  return 'UNKNOWN';
}

/** One table per pair of servers, in server order; a path defined on both sides appears once. */
export function buildPairTables(servers: string[], lists: Record<string, CommPath[] | undefined>): PairTable[] {
  const remaining: Record<string, CommPath[]> = {};
  for (const server of servers) if (lists[server]) remaining[server] = [...(lists[server] ?? [])];
  const tables: PairTable[] = [];
  for (const local of servers) {
    const own = remaining[local];
    if (!own || own.length === 0) continue;
    const groups = new Map<string, CommPath[]>();
    for (const path of own) {
      const remote = text(path.sys);
      groups.set(remote, [...(groups.get(remote) ?? []), path]);
    }
    remaining[local] = [];
    for (const [remote, group] of groups) {
      const sorted = [...group].sort((a, b) => priorityOf(a) - priorityOf(b));
      const rows = sorted.map((path): PathRow => {
        const remoteList = remaining[remote];
        const at = findReversePath(remoteList, local, path);
        const reverse = at >= 0 ? remoteList.splice(at, 1)[0] : undefined;
        return {
          localIPAddress: text(path.local_ip),
          remoteIPAddress: text(path.remote_ip),
          priority: text(path.priority),
          type: text(path.type),
          status: rowStatus(path.state, reverse?.state),
        };
      });
      tables.push({ localServer: local, remoteServer: remote, paths: rows });
    }
  }
  return tables;
}

/** The state of one server's own paths; undefined means they were not fetched. */
export function serverHealth(paths: CommPath[] | undefined): PathHealth {
  if (!paths) return 'UNKNOWN';
  if (paths.length === 0) return 'EMPTY';
  const alive = paths.filter((path) => path.state === 'ALIVE').length;
  if (alive === 0) return 'FAILED';
  if (alive === 1) return paths.length === 1 ? 'NORMAL' : 'WARNING';
  return alive === paths.length ? 'NORMAL' : 'DEGRADED';
}

const SUMMARY_ORDER: PathHealth[] = ['FAILED', 'UNKNOWN', 'WARNING', 'DEGRADED', 'NORMAL', 'EMPTY'];

export function summaryHealth(servers: string[], lists: Record<string, CommPath[] | undefined>): PathHealth {
  const found = new Set(servers.map((server) => serverHealth(lists[server])));
  return SUMMARY_ORDER.find((health) => found.has(health)) ?? 'UNKNOWN';
}

/** "NORMAL" → "Normal", the suffix of the summary's message keys. */
export const healthSuffix = (health: PathHealth) => health.charAt(0) + health.slice(1).toLowerCase();

/** Authenticated servers in store order with the primary server first. */
export function consideredServers(authenticated: string[], primary: string): string[] {
  return authenticated.includes(primary) ? [primary, ...authenticated.filter((name) => name !== primary)] : authenticated;
}

/** 1 without any path; else the lowest free priority towards the remote server; 0 when none is free. */
export function proposePriority(localPaths: CommPath[] | undefined, remote: string): string {
  if (!localPaths || localPaths.length === 0) return '1';
  const used = new Set(localPaths.filter((path) => path.sys === remote).map(priorityOf));
  for (let priority = 1; priority <= 99; priority += 1) if (!used.has(priority)) return String(priority);
  return '0';
}

export function isValidPriority(value: string): boolean {
  if (!/^\s*\d+\s*$/.test(value)) return false;
  const priority = Number(value);
  return priority >= 1 && priority <= 99;
}

/** The tables reduced to their checked rows; tables without a checked row are left out. */
export function selectedTables(tables: PairTable[], checked: boolean[][]): PairTable[] {
  return tables
    .map((table, t) => ({ ...table, paths: table.paths.filter((_, r) => checked[t]?.[r]) }))
    .filter((table) => table.paths.length > 0);
}

export interface ResourceEquivalencies {
  tag: string;
  equivalencies?: { remote_sys?: string }[];
}

export interface DeleteWarning {
  server: string;
  tags: string[];
}

/**
 * For every server that loses all its paths to some remote server, the tags of its resources
 * that have an equivalency on that remote server (each once).
 */
export function deleteWarnings(
  servers: string[],
  lists: Record<string, CommPath[] | undefined>,
  selection: PairTable[],
  resources: Record<string, ResourceEquivalencies[] | undefined>,
): DeleteWarning[] {
  const warnings: DeleteWarning[] = [];
  for (const server of servers) {
    const ownCount = new Map<string, number>();
    for (const path of lists[server] ?? []) ownCount.set(text(path.sys), (ownCount.get(text(path.sys)) ?? 0) + 1);
    const selectedCount = new Map<string, number>();
    for (const table of selection) {
      if (table.localServer !== server) continue;
      selectedCount.set(table.remoteServer, (selectedCount.get(table.remoteServer) ?? 0) + table.paths.length);
    }
    const tags: string[] = [];
    for (const [remote, count] of selectedCount) {
      if (count < (ownCount.get(remote) ?? 0)) continue;
      for (const resource of resources[server] ?? []) {
        const onRemote = resource.equivalencies?.some((equivalency) => equivalency.remote_sys === remote);
        if (onRemote && !tags.includes(resource.tag)) tags.push(resource.tag);
      }
    }
    if (tags.length > 0) warnings.push({ server, tags });
  }
  return warnings;
}
