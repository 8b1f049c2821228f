// Walks over the cluster picture that the extend wizard needs: where a hierarchy may go, which
// resources can be extended, the hierarchy around a resource and the order of its extension.
import type { ResourceRecord, StatusRecord } from '../../core/api/types';

export type AllStatus = Record<string, StatusRecord>;

const IN_SERVICE = ['ISP', 'ISU'];

export function findResource(allStatus: AllStatus, server: string, tag: string): ResourceRecord | undefined {
  return allStatus[server]?.resources.find((r) => r.tag === tag);
}

/** Servers (in the given order) to which the resource could be extended from the template server. */
export function targetCandidates(allStatus: AllStatus, servers: string[], templateServer: string, tag: string): string[] {
  const resource = findResource(allStatus, templateServer, tag);
  if (!resource) return [];
  const taken = new Set((resource.equivalencies ?? []).map((e) => e.remote_sys));
  return servers.filter((name) => {
    if (name === templateServer || taken.has(name)) return false;
    return allStatus[name]?.systems.find((s) => s.name === name)?.state === 'ALIVE';
  });
}

/** The server's resources in service that have at least one target candidate, in status order. */
export function extendableResources(allStatus: AllStatus, servers: string[], server: string): string[] {
  return (allStatus[server]?.resources ?? [])
    .filter((r) => IN_SERVICE.includes(String(r.state)) && targetCandidates(allStatus, servers, server, r.tag).length > 0)
    .map((r) => r.tag);
}

/** The resource and everything linked to it on the same server, depth first, parents before children. */
export function hierarchyComponent(allStatus: AllStatus, server: string, tag: string): string[] {
  const resources = new Map((allStatus[server]?.resources ?? []).map((r) => [r.tag, r]));
  const seen: string[] = [];
  const visit = (current: string) => {
    if (seen.includes(current)) return;
    const record = resources.get(current);
    if (!record) return;
    seen.push(current);
    for (const parent of record.dependencies?.parents ?? []) visit(parent);
    for (const child of record.dependencies?.children ?? []) visit(child);
  };
  visit(tag);
  return seen;
}

/** The tag of the resource's equivalent on another server, if it has one there. */
export function equivalentOn(allStatus: AllStatus, server: string, tag: string, other: string): string | undefined {
  if (server === other) return tag;
  return findResource(allStatus, server, tag)?.equivalencies?.find((e) => e.remote_sys === other)?.remote_tag;
}

/** Whether any resource of the hierarchy around the resource has been extended before. */
export function hierarchyWasExtended(allStatus: AllStatus, server: string, tag: string): boolean {
  return hierarchyComponent(allStatus, server, tag).some((t) => (findResource(allStatus, server, t)?.equivalencies?.length ?? 0) > 0);
}

/** The roots (resources without parents) of the hierarchy around the resource. */
export function hierarchyRoots(allStatus: AllStatus, server: string, tag: string): string[] {
  return hierarchyComponent(allStatus, server, tag)
    .filter((t) => (findResource(allStatus, server, t)?.dependencies?.parents ?? []).length === 0);
}

/**
 * Orders the tags that pre-extend named by their place in the hierarchy around the template
 * resource among the tags not yet on the target; tags outside that list come first.
 */
export function orderHierarchyTags(allStatus: AllStatus, server: string, tag: string, target: string, named: string[]): string[] {
  const notOnTarget = hierarchyComponent(allStatus, server, tag)
    .filter((t) => !(findResource(allStatus, server, t)?.equivalencies ?? []).some((e) => e.remote_sys === target));
  const outside = named.filter((t) => !notOnTarget.includes(t));
  const inside = notOnTarget.filter((t) => named.includes(t));
  return [...outside, ...inside];
}

/** The hierarchy tags children first: each after all of its children on the template server. */
export function childrenFirst(allStatus: AllStatus, server: string, hierarchyTags: string[]): string[] {
  const wanted = new Set(hierarchyTags);
  const ordered: string[] = [];
  const visited = new Set<string>();
  const visit = (current: string) => {
    if (visited.has(current)) return;
    visited.add(current);
    for (const child of findResource(allStatus, server, current)?.dependencies?.children ?? []) visit(child);
    if (wanted.has(current)) ordered.push(current);
  };
  hierarchyTags.forEach(visit);
  return ordered;
}

const END_MARKER = '##END#QV#STREAM##';
const TO_EXTEND = 'Qvapi-Resources-To-Extend:';

/** The tags of the pre-extend trailer line; none when the output has no end marker. */
export function tagsFromTrailer(output: string): string[] {
  const parts = output.split(END_MARKER);
  if (parts.length < 2) return [];
  const line = parts[parts.length - 1].split('\n').find((l) => l.startsWith(TO_EXTEND));
  if (line === undefined) return [];
  const rest = line.slice(TO_EXTEND.length).trim();
  return rest === '' ? [] : rest.split(/,?\s+/).filter((t) => t !== '');
}
