// The two walks that gather the cluster picture server by server, following the server lists
// the servers report. They take their requests as arguments so that they can be tested alone.
import { isClusterStopped, isRefusedToken, isUnreachable } from '../../api/errors';
import type { CommPath, ServerRecord, StatusRecord, SystemsAnswer } from '../../api/types';

export interface WalkEffects {
  /** Adds an error notification for a failed request. */
  notify(key: string, failure: unknown, server: string): void;
  /** Forgets a server's token after it was refused or could not be reached. */
  expire(server: string): void;
  /** Servers whose sign-in is running; the walks skip them. */
  signingIn: ReadonlySet<string>;
}

export interface ServerListRequests extends WalkEffects {
  getSystems(server: string): Promise<SystemsAnswer>;
}

/** Every server reachable from the start server through the reported lists, each listed once. */
export async function serverListWalk(start: string, deps: ServerListRequests): Promise<ServerRecord[]> {
  const visited = new Set(deps.signingIn);
  const result: ServerRecord[] = [];
  const known = new Set<string>();
  const append = (record: ServerRecord) => {
    if (known.has(record.name)) return;
    known.add(record.name);
    result.push(record);
  };

  const visit = async (server: string): Promise<void> => {
    if (visited.has(server)) return;
    let list: ServerRecord[];
    try {
      list = (await deps.getSystems(server)).systems ?? [];
    } catch (failure) {
      deps.notify('FetchSystemFailed', failure, server);
      if (isRefusedToken(failure) || isUnreachable(failure)) {
        deps.expire(server);
        list = [];
      } else {
        list = [{ name: server }];
      }
    }
    visited.add(server);
    const own = list.find((record) => record.name === server);
    if (own) append(own);
    list.filter((record) => record !== own).forEach(append);
    for (const record of list) await visit(record.name);
  };

  await visit(start);
  return result;
}

export interface OneStatusResult {
  system: ServerRecord;
  status: StatusRecord;
  commpaths?: CommPath[];
}

export interface StatusRequests extends WalkEffects {
  getStatus(server: string, options: { token?: string; kitState?: boolean }): Promise<StatusRecord>;
  getNetworks(server: string): Promise<CommPath[]>;
}

/** What one server reports; undefined when its answer does not name the server itself. */
export async function fetchOneStatus(
  server: string, options: { token?: string; kitState?: boolean }, deps: StatusRequests,
): Promise<OneStatusResult | undefined> {
  let status: StatusRecord;
  try {
    status = await deps.getStatus(server, options);
  } catch (failure) {
    deps.notify('FetchResourceSystemFailed', failure, server);
    if (isRefusedToken(failure) || isUnreachable(failure)) deps.expire(server);
    const state = isClusterStopped(failure, false) ? 'DEAD' : 'UNKNOWN';
    status = { systems: [{ name: server, state }], resources: [] };
  }
  const system = status.systems.find((record) => record.name === server);
  if (!system) return undefined;
  if (options.kitState) return { system, status };
  let commpaths: CommPath[] | undefined;
  if (system.state === 'ALIVE') {
    try {
      commpaths = await deps.getNetworks(server);
    } catch (failure) {
      deps.notify('FetchNetFailed', failure, server);
    }
  }
  return { system, status, commpaths };
}

const deadEntry = (name: string): OneStatusResult => {
  const system = { name, state: 'DEAD' };
  return { system, status: { systems: [system], resources: [] } };
};

/**
 * The cluster's status as seen from the first candidate that is not a lone stopped server.
 * Candidates are the known servers with the primary first.
 */
export async function clusterStatusWalk(
  primary: string, knownServers: string[], kitState: boolean, deps: StatusRequests,
): Promise<OneStatusResult[]> {
  const candidates = [primary, ...knownServers.filter((name) => name !== primary)];

  const walkFrom = async (start: string) => {
    const visited = new Set<string>();
    const reached = new Map<string, OneStatusResult>();
    const visit = async (server: string): Promise<void> => {
      if (visited.has(server) || deps.signingIn.has(server)) return;
      visited.add(server);
      const result = await fetchOneStatus(server, { kitState }, deps);
      if (!result) return;
      reached.set(result.system.name, result);
      for (const record of result.status.systems) await visit(record.name);
    };
    await visit(start);
    return [...reached.values()];
  };

  let chosen: OneStatusResult[] | undefined;
  for (const candidate of candidates) {
    const result = await walkFrom(candidate);
    const loneStopped = result.length === 1 && result[0].system.state === 'DEAD';
    if (!loneStopped) {
      chosen = result;
      break;
    }
  }
  if (!chosen) return candidates.map(deadEntry);

  const names = new Set(chosen.map((entry) => entry.system.name));
  const sameSet = names.size === candidates.length && candidates.every((name) => names.has(name));
  if (sameSet) chosen.sort((a, b) => candidates.indexOf(a.system.name) - candidates.indexOf(b.system.name));
  return chosen;
}
