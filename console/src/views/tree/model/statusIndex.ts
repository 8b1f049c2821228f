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
