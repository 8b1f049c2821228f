// The rows of the grid: hierarchies grouped across servers by their equivalencies and nested by
// dependency, each row owned by the first server in column order that holds its root.
import type { ResourceRecord, ServerRecord, StatusRecord } from '../../../core/api/types';
import { rowStatus } from './rowStatus';
import { lookupRemotePriority, lookupResource } from './statusIndex';
import type { GlobalResourceRow, GroupMember, ResourceItem } from './types';

type AllStatus = Record<string, StatusRecord>;

const findResource = lookupResource;

const hasParents = (resource: ResourceRecord) => (resource.dependencies?.parents ?? []).length > 0;

/** A server's resources that depend on nothing. */
export function getRootResources(status: StatusRecord | undefined): ResourceRecord[] {
  return (status?.resources ?? []).filter((resource) => !hasParents(resource));
}

/** The top-level groups of (server, tag) pairs, one per row. */
export function getGlobalResourceRoots(servers: ServerRecord[], allStatus: AllStatus): GroupMember[][] {
  // Roots already grouped with an earlier server's root; a server's own removals apply to later ones.
  const taken = new Map<string, Set<string>>();
  const groups: GroupMember[][] = [];
  for (const server of servers) {
    const takenHere = new Set(taken.get(server.name));
    const own = getRootResources(allStatus[server.name]).map((r) => r.tag).filter((tag) => !takenHere.has(tag));
    for (const tag of own) {
      const root = findResource(allStatus, server.name, tag);
      const group: GroupMember[] = [{ server: server.name, tag }];
      let dropped = false;
      for (const equivalency of root?.equivalencies ?? []) {
        const remoteServer = equivalency.remote_sys ?? '';
        const remoteTag = equivalency.remote_tag ?? '';
        const remote = findResource(allStatus, remoteServer, remoteTag);
        if (remote === undefined) {
          group.push({ server: remoteServer, tag: remoteTag });
        } else if (hasParents(remote)) {
          dropped = true;
          break;
        } else {
          group.push({ server: remoteServer, tag: remoteTag });
          if (!taken.has(remoteServer)) taken.set(remoteServer, new Set());
          taken.get(remoteServer)?.add(remoteTag);
        }
      }
      if (!dropped) groups.push(group);
    }
  }
  return groups;
}

/** The priority another server's equivalency gives this server's copy; 1 when none names it. */
export function getRemotePriority(allStatus: AllStatus, server: string, tag: string): number {
  return lookupRemotePriority(allStatus, server, tag) ?? 1;
}

// Items of resources a server reports, kept per resource record: an unchanged record gives the
// same item, so unchanged rows compare equal at once.
const itemCache = new WeakMap<ResourceRecord, ResourceItem>();

function itemOf(server: string, resource: ResourceRecord): ResourceItem {
  const cached = itemCache.get(resource);
  if (cached && cached.server === server) return cached;
  const item: ResourceItem = {
    server,
    tag: resource.tag,
    id: resource.id ?? '',
    status: resource.state,
    kitStatus: resource.kit_state,
    app: resource.application ?? '',
    type: resource.resource ?? '',
    priority: Number(resource.equivalencies?.[0]?.local_priority ?? 1),
  };
  itemCache.set(resource, item);
  return item;
}

/** One cell per member; a member its server does not report becomes an "UNKNOWN" placeholder. */
export function createResourceItems(group: GroupMember[], allStatus: AllStatus): Record<string, ResourceItem> {
  const items: Record<string, ResourceItem> = {};
  for (const { server, tag } of group) {
    const resource = findResource(allStatus, server, tag);
    items[server] = resource
      ? itemOf(server, resource)
      : { server, tag, id: 'unknown', status: 'UNKNOWN', app: 'unknown', type: 'unknown', priority: getRemotePriority(allStatus, server, tag) };
  }
  return items;
}

/** The rows of the grid, numbered in pre-order from 0. */
export function createGlobalResourceTree(
  servers: ServerRecord[],
  allStatus: AllStatus,
  isSolo = false,
): GlobalResourceRow[] {
  if (servers.length === 0 || Object.keys(allStatus).length === 0) return [];
  let next = 0;

  const build = (group: GroupMember[]): GlobalResourceRow => {
    const row = next;
    next += 1;
    const resources = createResourceItems(group, allStatus);
    // Each member's children, in server column order; a child grouped with an earlier child of
    // another server is consumed there and skipped in its own server's list.
    const childLists = new Map<string, string[]>();
    for (const { server, tag } of group) {
      const resource = findResource(allStatus, server, tag);
      if (resource) childLists.set(server, resource.dependencies?.children ?? []);
    }
    const consumed = new Map<string, Set<string>>();
    const children: GlobalResourceRow[] = [];
    for (const server of servers) {
      const list = childLists.get(server.name);
      if (!list) continue;
      const skip = consumed.get(server.name);
      for (const childTag of list) {
        if (skip?.has(childTag)) continue;
        const child = findResource(allStatus, server.name, childTag);
        if (!child) continue;
        const childGroup: GroupMember[] = [{ server: server.name, tag: childTag }];
        for (const equivalency of child.equivalencies ?? []) {
          const remoteServer = equivalency.remote_sys ?? '';
          const remoteTag = equivalency.remote_tag ?? '';
          childGroup.push({ server: remoteServer, tag: remoteTag });
          // The list being walked is not changed under the walk, and it is never walked again.
          if (remoteServer === server.name || !childLists.has(remoteServer)) continue;
          let taken = consumed.get(remoteServer);
          if (!taken) {
            taken = new Set();
            consumed.set(remoteServer, taken);
          }
          taken.add(remoteTag);
        }
        children.push(build(childGroup));
      }
    }
    const first = resources[group[0].server];
    return {
      name: group[0].tag,
      id: first?.id ?? '',
      globalStatus: rowStatus(Object.values(resources), isSolo),
      resources,
      children,
      row,
    };
  };

  return getGlobalResourceRoots(servers, allStatus).map(build);
}
