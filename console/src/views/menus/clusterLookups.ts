// Walks over one server's resources that the menu rules need: descendants, root groups that can
// be unextended and the valid children of a parent.
import type { ResourceRecord, StatusRecord } from '../../core/api/types';
import { lookupResource } from '../tree/model/statusIndex';

type AllStatus = Record<string, StatusRecord>;

const IN_SERVICE = ['ISP', 'ISU'];
const KNOWN = ['ISP', 'ISU', 'OSF', 'OSU'];

const byTagCache = new WeakMap<StatusRecord, Map<string, ResourceRecord>>();
const EMPTY = new Map<string, ResourceRecord>();

/** One server's resources by tag, built once per status record (records are never mutated). */
function byTag(status: StatusRecord | undefined): Map<string, ResourceRecord> {
  if (!status) return EMPTY;
  let map = byTagCache.get(status);
  if (!map) {
    map = new Map(status.resources.map((resource) => [resource.tag, resource]));
    byTagCache.set(status, map);
  }
  return map;
}

function walk(resources: Map<string, ResourceRecord>, tag: string, next: (r: ResourceRecord) => string[]): Set<string> {
  const seen = new Set<string>();
  const pending = [...next(resources.get(tag) ?? ({} as ResourceRecord))];
  while (pending.length > 0) {
    const current = pending.pop() as string;
    if (seen.has(current)) continue;
    seen.add(current);
    const record = resources.get(current);
    if (record) pending.push(...next(record));
  }
  return seen;
}

const childrenOf = (r: ResourceRecord) => r.dependencies?.children ?? [];
const parentsOf = (r: ResourceRecord) => r.dependencies?.parents ?? [];

export function descendants(status: StatusRecord | undefined, tag: string): Set<string> {
  return walk(byTag(status), tag, childrenOf);
}

export function ancestors(status: StatusRecord | undefined, tag: string): Set<string> {
  return walk(byTag(status), tag, parentsOf);
}

const hasEquivalencies = (r: ResourceRecord | undefined) => (r?.equivalencies?.length ?? 0) > 0;

/**
 * The groups of extended roots that share an extended descendant, keeping the groups none of
 * whose roots is in service here.
 */
export function unextendableRootGroups(status: StatusRecord | undefined): string[][] {
  const resources = byTag(status);
  const roots = (status?.resources ?? []).filter((r) => parentsOf(r).length === 0 && hasEquivalencies(r));
  const reachOf = new Map(roots.map((root) => [root.tag, descendants(status, root.tag)]));
  const extendedDescendants = new Map(roots.map((root) =>
    [root.tag, [...(reachOf.get(root.tag) ?? [])].filter((t) => hasEquivalencies(resources.get(t)))]));
  const visited = new Set<string>();
  const groups: Set<string>[] = [];
  for (const root of roots) {
    if (visited.has(root.tag)) continue;
    visited.add(root.tag);
    const group = new Set([root.tag]);
    const reach = reachOf.get(root.tag) ?? new Set<string>();
    for (const other of roots) {
      if (visited.has(other.tag)) continue;
      if ((extendedDescendants.get(other.tag) ?? []).some((t) => reach.has(t))) {
        group.add(other.tag);
        visited.add(other.tag);
      }
    }
    const overlapping = groups.find((made) => [...group].some((t) => made.has(t)));
    if (overlapping) group.forEach((t) => overlapping.add(t));
    else groups.push(group);
  }
  return groups
    .filter((group) => [...group].every((t) => !IN_SERVICE.includes(String(resources.get(t)?.state))))
    .map((group) => [...group].sort());
}

interface PriorityEntry {
  server: string;
  priority: number;
  state?: string;
}

/** The servers holding a resource, by ascending priority, with the state each reports. */
export function priorityList(allStatus: AllStatus, server: string, resource: ResourceRecord): PriorityEntry[] {
  const equivalencies = resource.equivalencies ?? [];
  if (equivalencies.length === 0) return [{ server, priority: 1, state: resource.state }];
  const entries: PriorityEntry[] = [
    { server, priority: Number(equivalencies[0].local_priority ?? 1), state: resource.state },
    ...equivalencies.map((e) => ({
      server: e.remote_sys ?? '',
      priority: Number(e.remote_priority ?? 1),
      state: lookupResource(allStatus, e.remote_sys ?? '', e.remote_tag ?? '')?.state,
    })),
  ];
  return entries.sort((a, b) => a.priority - b.priority);
}

/** A test of candidates for becoming children of the parent on that server; undefined without a parent. */
function validChildTest(allStatus: AllStatus, server: string, parentTag: string): ((tag: string) => boolean) | undefined {
  const status = allStatus[server];
  const parent = lookupResource(allStatus, server, parentTag);
  if (!parent) return undefined;
  const excluded = new Set([parentTag, ...ancestors(status, parentTag), ...childrenOf(parent)]);
  const parentList = priorityList(allStatus, server, parent);
  return (tag) => {
    if (excluded.has(tag)) return false;
    const candidate = lookupResource(allStatus, server, tag);
    if (!candidate) return false;
    const list = priorityList(allStatus, server, candidate);
    if (list.length !== parentList.length) return false;
    return list.every((entry, i) => {
      const own = parentList[i];
      if (entry.server !== own.server) return false;
      if (!KNOWN.includes(String(entry.state)) || !KNOWN.includes(String(own.state))) return false;
      return !IN_SERVICE.includes(String(own.state)) || IN_SERVICE.includes(String(entry.state));
    });
  };
}

/** The candidates that may become children of the parent on that server. */
export function validChildren(allStatus: AllStatus, server: string, parentTag: string, candidates: string[]): string[] {
  const test = validChildTest(allStatus, server, parentTag);
  return test ? candidates.filter(test) : [];
}

export function hasValidChild(allStatus: AllStatus, server: string, parentTag: string, candidates: string[]): boolean {
  const test = validChildTest(allStatus, server, parentTag);
  return test ? candidates.some(test) : false;
}
