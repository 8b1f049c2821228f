// Resources by server and tag, and the priorities other servers give them. Indexed per status
// record (the store never mutates one), so a new picture from one server re-indexes only that
// server's record.
import type { ResourceRecord, StatusRecord } from '../../../core/api/types';

type AllStatus = Record<string, StatusRecord>;

const byTagCache = new WeakMap<StatusRecord, Map<string, ResourceRecord>>();

/** The record's resources by tag, the first of a repeated tag winning. */
export function resourcesByTag(status: StatusRecord): Map<string, ResourceRecord> {
  let byTag = byTagCache.get(status);
  if (!byTag) {
    byTag = new Map();
    for (const resource of status.resources ?? []) if (!byTag.has(resource.tag)) byTag.set(resource.tag, resource);
    byTagCache.set(status, byTag);
  }
  return byTag;
}

export function lookupResource(allStatus: AllStatus, server: string, tag: string): ResourceRecord | undefined {
  const status = allStatus[server];
  return status ? resourcesByTag(status).get(tag) : undefined;
}

// What one reporter's equivalencies say: named server → its tag → priority, first mention first.
const namedCache = new WeakMap<StatusRecord, Map<string, Map<string, number>>>();

function prioritiesNamedBy(reporter: string, status: StatusRecord): Map<string, Map<string, number>> {
  let named = namedCache.get(status);
  if (!named) {
    named = new Map();
    for (const resource of status.resources ?? []) {
      for (const equivalency of resource.equivalencies ?? []) {
        const server = equivalency.remote_sys ?? '';
        if (server === reporter) continue;
        let byTag = named.get(server);
        if (!byTag) {
          byTag = new Map();
          named.set(server, byTag);
        }
        const remoteTag = equivalency.remote_tag ?? '';
        if (!byTag.has(remoteTag)) byTag.set(remoteTag, Number(equivalency.remote_priority ?? 1));
      }
    }
    namedCache.set(status, named);
  }
  return named;
}

const reportersCache = new WeakMap<AllStatus, [string, StatusRecord][]>();

/**
 * The priority another server's equivalency gives (server, tag), the first one found in the
 * order of the reporting servers' names and their resources; undefined when none names it.
 */
export function lookupRemotePriority(allStatus: AllStatus, server: string, tag: string): number | undefined {
  let reporters = reportersCache.get(allStatus);
  if (!reporters) {
    // By reporter name, so that the answer does not depend on the order servers were reached in.
    reporters = Object.entries(allStatus).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    reportersCache.set(allStatus, reporters);
  }
  for (const [reporter, status] of reporters) {
    if (!status) continue;
    const priority = prioritiesNamedBy(reporter, status).get(server)?.get(tag);
    if (priority !== undefined) return priority;
  }
  return undefined;
}
