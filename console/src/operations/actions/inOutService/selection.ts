// What the In Service and Out of Service dialogs offer: servers, tags, equivalents across
// servers and the roots of the hierarchies a selection touches.
import type { ResourceRecord, StatusRecord } from '../../../core/api/types';

export type InOutActionType = 'InService' | 'OutOfService';
export type AllStatus = Record<string, StatusRecord>;

const OFFERED_STATES: Record<InOutActionType, string[]> = {
  InService: ['OSF', 'OSU'],
  OutOfService: ['ISP', 'ISU'],
};

export const isOffered = (actionType: InOutActionType, state: string | undefined) =>
  state !== undefined && OFFERED_STATES[actionType].includes(state);

const resourceOn = (allStatus: AllStatus, server: string, tag: string): ResourceRecord | undefined =>
  allStatus[server]?.resources.find((resource) => resource.tag === tag);

/** The tags offered on a server, in the order of its status. */
export function offeredTags(allStatus: AllStatus, server: string, actionType: InOutActionType): string[] {
  return (allStatus[server]?.resources ?? []).filter((r) => isOffered(actionType, r.state)).map((r) => r.tag);
}

/** The tag on `target` that is the equivalent of `tag` on `server`, if any. */
export function equivalentOn(allStatus: AllStatus, server: string, tag: string, target: string): string | undefined {
  if (server === target) return resourceOn(allStatus, server, tag) ? tag : undefined;
  const own = resourceOn(allStatus, server, tag);
  const forward = own?.equivalencies?.find((e) => e.remote_sys === target && e.remote_tag);
  if (forward?.remote_tag) return forward.remote_tag;
  // The target's own report may know the pairing when the source's does not.
  const back = allStatus[target]?.resources.find((r) =>
    r.equivalencies?.some((e) => e.remote_sys === server && e.remote_tag === tag));
  return back?.tag;
}

/** The resource's tag on each server that holds it: its own tag where reported, then its equivalencies. */
export function equivalentsOf(allStatus: AllStatus, tag: string): Record<string, string> {
  const result: Record<string, string> = {};
  for (const [server, status] of Object.entries(allStatus)) {
    const record = status.resources.find((r) => r.tag === tag);
    if (!record) continue;
    if (!(server in result)) result[server] = tag;
    for (const e of record.equivalencies ?? []) {
      if (e.remote_sys && e.remote_tag && !(e.remote_sys in result)) result[e.remote_sys] = e.remote_tag;
    }
  }
  return result;
}

/** Servers (in the given order) whose equivalent of the resource is offered, with that equivalent. */
export function globalEntryChoices(
  allStatus: AllStatus, servers: string[], tag: string, actionType: InOutActionType,
): { server: string; tag: string }[] {
  const equivalents = equivalentsOf(allStatus, tag);
  return servers
    .filter((server) => equivalents[server] !== undefined)
    .map((server) => ({ server, tag: equivalents[server] }))
    .filter(({ server, tag: equivalent }) => isOffered(actionType, resourceOn(allStatus, server, equivalent)?.state));
}

/** The selection carried to another server: kept only when every equivalent is a root there. */
export function selectionOnServer(allStatus: AllStatus, from: string, tags: string[], to: string): string[] {
  const mapped: string[] = [];
  for (const tag of tags) {
    const equivalent = equivalentOn(allStatus, from, tag, to);
    const record = equivalent === undefined ? undefined : resourceOn(allStatus, to, equivalent);
    if (!record || record.dependencies.parents.length > 0) return [];
    mapped.push(record.tag);
  }
  return mapped;
}

/** The roots (resources without parents) of the hierarchy that holds `tag`, sorted by tag. */
export function hierarchyRoots(resources: ResourceRecord[], tag: string): string[] {
  const byTag = new Map(resources.map((r) => [r.tag, r]));
  const seen = new Set<string>();
  const queue = byTag.has(tag) ? [tag] : [];
  while (queue.length > 0) {
    const current = byTag.get(queue.shift() as string);
    if (!current || seen.has(current.tag)) continue;
    seen.add(current.tag);
    queue.push(...current.dependencies.parents, ...current.dependencies.children);
  }
  return [...seen].filter((t) => (byTag.get(t)?.dependencies.parents.length ?? 0) === 0).sort();
}

/** One list of roots per distinct hierarchy with more than one root among the selected tags. */
export function multipleRootGroups(resources: ResourceRecord[], tags: string[]): string[][] {
  const groups = new Map<string, string[]>();
  for (const tag of tags) {
    const roots = hierarchyRoots(resources, tag);
    if (roots.length > 1) groups.set(roots.join('\n'), roots);
  }
  return [...groups.values()];
}
