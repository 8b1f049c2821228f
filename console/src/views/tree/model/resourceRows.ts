// The rows of the grid: hierarchies grouped across servers by their equivalencies and nested by
// dependency, each row owned by the first server in column order that holds its root.
// One build walks tens of thousands of cells on a large cluster and runs whenever a server's
// answer arrives, so it looks resources up through per-record indexes resolved once per build
// and allocates little per row.
import type { ResourceRecord, ServerRecord, StatusRecord } from '../../../core/api/types';
import { rowStatus } from './rowStatus';
import { lookupRemotePriority, resourcesByTag } from './statusIndex';
import type { GlobalResourceRow, GroupMember, ResourceItem } from './types';

type AllStatus = Record<string, StatusRecord>;

const reportsResources = (status: StatusRecord | undefined) => (status?.resources?.length ?? 0) > 0;

/**
 * Whether two pictures make the same rows: the same records of every server that reports
 * resources. A server known only by name (no resources yet, as while sign-in finds the servers
 * one by one) adds no row and no cell, so it does not rebuild the rows.
 */
export function sameRows(a: AllStatus, b: AllStatus): boolean {
  let count = 0;
  for (const key of Object.keys(a)) {
    if (!reportsResources(a[key])) continue;
    if (a[key] !== b[key]) return false;
    count += 1;
  }
  for (const key of Object.keys(b)) if (reportsResources(b[key])) count -= 1;
  return count === 0;
}

const hasParents = (resource: ResourceRecord) => (resource.dependencies?.parents ?? []).length > 0;

/** A server's resources that depend on nothing. */
export function getRootResources(status: StatusRecord | undefined): ResourceRecord[] {
  return (status?.resources ?? []).filter((resource) => !hasParents(resource));
}

/** Each reporting server's resources by tag, for one build. */
type Indexes = Map<string, Map<string, ResourceRecord>>;

function indexesOf(allStatus: AllStatus): Indexes {
  const indexes: Indexes = new Map();
  for (const server of Object.keys(allStatus)) {
    const status = allStatus[server];
    if (status) indexes.set(server, resourcesByTag(status));
  }
  return indexes;
}

function rootGroups(servers: ServerRecord[], indexes: Indexes, allStatus: AllStatus): GroupMember[][] {
  // Roots already grouped with an earlier server's root; a server's own removals apply to later ones.
  const taken = new Map<string, Set<string>>();
  const groups: GroupMember[][] = [];
  for (const server of servers) {
    const takenHere = taken.has(server.name) ? new Set(taken.get(server.name)) : undefined;
    const own = indexes.get(server.name);
    for (const resource of allStatus[server.name]?.resources ?? []) {
      const { tag } = resource;
      if (hasParents(resource) || takenHere?.has(tag)) continue;
      // A repeated tag is looked up as its first record, as every other lookup does.
      const root = own?.get(tag);
      const group: GroupMember[] = [{ server: server.name, tag }];
      let dropped = false;
      for (const equivalency of root?.equivalencies ?? []) {
        const remoteServer = equivalency.remote_sys ?? '';
        const remoteTag = equivalency.remote_tag ?? '';
        const remote = indexes.get(remoteServer)?.get(remoteTag);
        if (remote !== undefined && hasParents(remote)) {
          dropped = true;
          break;
        }
        group.push({ server: remoteServer, tag: remoteTag });
        if (remote === undefined) continue;
        let takenThere = taken.get(remoteServer);
        if (!takenThere) {
          takenThere = new Set();
          taken.set(remoteServer, takenThere);
        }
        takenThere.add(remoteTag);
      }
      if (!dropped) groups.push(group);
    }
  }
  return groups;
}

/** The top-level groups of (server, tag) pairs, one per row. */
export function getGlobalResourceRoots(servers: ServerRecord[], allStatus: AllStatus): GroupMember[][] {
  return rootGroups(servers, indexesOf(allStatus), allStatus);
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

function placeholder(allStatus: AllStatus, server: string, tag: string): ResourceItem {
  return { server, tag, id: 'unknown', status: 'UNKNOWN', app: 'unknown', type: 'unknown', priority: getRemotePriority(allStatus, server, tag) };
}

function itemsOf(group: GroupMember[], indexes: Indexes, allStatus: AllStatus): Record<string, ResourceItem> {
  const items: Record<string, ResourceItem> = {};
  for (const { server, tag } of group) {
    const resource = indexes.get(server)?.get(tag);
    items[server] = resource ? itemOf(server, resource) : placeholder(allStatus, server, tag);
  }
  return items;
}

/** One cell per member; a member its server does not report becomes an "UNKNOWN" placeholder. */
export function createResourceItems(group: GroupMember[], allStatus: AllStatus): Record<string, ResourceItem> {
  return itemsOf(group, indexesOf(allStatus), allStatus);
}

/** The rows of the grid, numbered in pre-order from 0. */
export function createGlobalResourceTree(
  servers: ServerRecord[],
  allStatus: AllStatus,
  isSolo = false,
): GlobalResourceRow[] {
  const steps = resourceTreeSteps(servers, allStatus, isSolo);
  for (;;) {
    const step = steps.next();
    if (step.done) return step.value;
  }
}

/**
 * The same rows built a top-level row (with its descendants) at a time, pausing after each, so
 * that a caller can spread a large build over several short tasks. The picture must not change
 * while the steps run (the store never mutates one).
 */
export function* resourceTreeSteps(
  servers: ServerRecord[],
  allStatus: AllStatus,
  isSolo = false,
): Generator<void, GlobalResourceRow[], void> {
  if (servers.length === 0 || Object.keys(allStatus).length === 0) return [];
  const indexes = indexesOf(allStatus);
  // Which (server, tag) a row's child walk has consumed: the number of the row that consumed it.
  // One map for the whole build; a mark counts only for the row that made it.
  const consumedBy = new Map<string, Map<string, number>>();
  for (const server of servers) consumedBy.set(server.name, new Map());
  let next = 0;

  /** The child groups of a row: its members' children in server column order, each child once. */
  const childGroups = (row: number, group: GroupMember[]): GroupMember[][] => {
    // Each member's children, the last member of a server winning.
    const childLists = new Map<string, string[]>();
    for (const { server, tag } of group) {
      const resource = indexes.get(server)?.get(tag);
      if (resource) childLists.set(server, resource.dependencies?.children ?? []);
    }
    const groups: GroupMember[][] = [];
    for (const server of servers) {
      const list = childLists.get(server.name);
      if (!list || list.length === 0) continue;
      const consumed = consumedBy.get(server.name);
      const index = indexes.get(server.name);
      for (const childTag of list) {
        if (consumed?.get(childTag) === row) continue;
        const child = index?.get(childTag);
        if (!child) continue;
        const childGroup: GroupMember[] = [{ server: server.name, tag: childTag }];
        for (const equivalency of child.equivalencies ?? []) {
          const remoteServer = equivalency.remote_sys ?? '';
          const remoteTag = equivalency.remote_tag ?? '';
          childGroup.push({ server: remoteServer, tag: remoteTag });
          // The list being walked is not changed under the walk, and it is never walked again.
          if (remoteServer !== server.name && childLists.has(remoteServer)) consumedBy.get(remoteServer)?.set(remoteTag, row);
        }
        groups.push(childGroup);
      }
    }
    return groups;
  };

  const build = (group: GroupMember[]): GlobalResourceRow => {
    const row = next;
    next += 1;
    const resources = itemsOf(group, indexes, allStatus);
    // All of this row's child groups first, then their rows: the marks above belong to this row
    // alone, and the children's rows still follow in pre-order.
    const children = childGroups(row, group).map(build);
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

  const rows: GlobalResourceRow[] = [];
  for (const group of rootGroups(servers, indexes, allStatus)) {
    rows.push(build(group));
    yield;
  }
  return rows;
}
