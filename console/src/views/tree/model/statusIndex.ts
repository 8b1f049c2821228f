// Resources by server and tag, built once per cluster picture (the store never mutates one).
import type { ResourceRecord, StatusRecord } from '../../../core/api/types';

type AllStatus = Record<string, StatusRecord>;
type Index = Map<string, Map<string, ResourceRecord>>;

const cache = new WeakMap<AllStatus, Index>();

function indexOf(allStatus: AllStatus): Index {
  let index = cache.get(allStatus);
  if (!index) {
    index = new Map();
    for (const [server, status] of Object.entries(allStatus)) {
      const byTag = new Map<string, ResourceRecord>();
      for (const resource of status?.resources ?? []) if (!byTag.has(resource.tag)) byTag.set(resource.tag, resource);
      index.set(server, byTag);
    }
    cache.set(allStatus, index);
  }
  return index;
}

export function lookupResource(allStatus: AllStatus, server: string, tag: string): ResourceRecord | undefined {
  return indexOf(allStatus).get(server)?.get(tag);
}

// Priorities other servers' equivalencies give, by the named server and then tag.
const priorityCache = new WeakMap<AllStatus, Map<string, Map<string, number>>>();

/**
 * The priority another server's equivalency gives (server, tag), the first one found in server
 * and resource order; undefined when none names it.
 */
export function lookupRemotePriority(allStatus: AllStatus, server: string, tag: string): number | undefined {
  let priorities = priorityCache.get(allStatus);
  if (!priorities) {
    priorities = new Map();
    for (const [other, status] of Object.entries(allStatus)) {
      for (const resource of status?.resources ?? []) {
        for (const equivalency of resource.equivalencies ?? []) {
          const named = equivalency.remote_sys ?? '';
          if (named === other) continue;
          let byTag = priorities.get(named);
          if (!byTag) {
            byTag = new Map();
            priorities.set(named, byTag);
          }
          const remoteTag = equivalency.remote_tag ?? '';
          if (!byTag.has(remoteTag)) byTag.set(remoteTag, Number(equivalency.remote_priority ?? 1));
        }
      }
    }
    priorityCache.set(allStatus, priorities);
  }
  return priorities.get(server)?.get(tag);
}
