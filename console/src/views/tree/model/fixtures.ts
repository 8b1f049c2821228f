// Small cluster pictures for the grid's and the menus' tests.
import type { Equivalency, ResourceRecord, ServerRecord, StatusRecord } from '../../../core/api/types';

export function res(tag: string, state: string | undefined, extra: Partial<ResourceRecord> = {}): ResourceRecord {
  return { tag, id: `${tag}-id`, state, application: 'gen', resource: 'app', dependencies: { parents: [], children: [] }, ...extra };
}

export function deps(parents: string[], children: string[]) {
  return { dependencies: { parents, children } };
}

export function eqv(local: [string, string, number], ...remotes: [string, string, number][]): { equivalencies: Equivalency[] } {
  return {
    equivalencies: remotes.map(([remoteSys, remoteTag, remotePriority]) => ({
      local_sys: local[0], local_tag: local[1], local_priority: local[2],
      remote_sys: remoteSys, remote_tag: remoteTag, remote_priority: remotePriority,
    })),
  };
}

export const alive = (...names: string[]): ServerRecord[] => names.map((name) => ({ name, state: 'ALIVE' }));

export function status(systems: ServerRecord[], resources: ResourceRecord[]): StatusRecord {
  return { systems, resources };
}

/**
 * Two servers: "web" in service on n1 with its child "ip" (both standing by on n2), "db" only on
 * n1 and out of service, "fs" on n2 only.
 */
export function twoNodeCluster(): { servers: ServerRecord[]; allStatus: Record<string, StatusRecord> } {
  const servers = alive('n1', 'n2');
  return {
    servers,
    allStatus: {
      n1: status(servers, [
        res('web', 'ISP', { ...deps([], ['ip']), ...eqv(['n1', 'web', 1], ['n2', 'web', 10]) }),
        res('ip', 'ISP', { ...deps(['web'], []), ...eqv(['n1', 'ip', 1], ['n2', 'ip', 10]) }),
        res('db', 'OSF'),
      ]),
      n2: status(servers, [
        res('web', 'OSU', { ...deps([], ['ip']), ...eqv(['n2', 'web', 10], ['n1', 'web', 1]) }),
        res('ip', 'OSU', { ...deps(['web'], []), ...eqv(['n2', 'ip', 10], ['n1', 'ip', 1]) }),
        res('fs', 'ISP'),
      ]),
    },
  };
}
