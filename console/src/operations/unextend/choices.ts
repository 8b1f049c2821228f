// What Unextend and Delete Resource offer on a server, and how a preset resource or a choice
// made on one server carries over to another.
import type { StatusRecord } from '../../core/api/types';
import { descendants, unextendableRootGroups } from '../../views/menus/clusterLookups';
import { equivalentOn, equivalentsOf, hierarchyRoots, type AllStatus } from '../actions';

export type RemovalActionType = 'Unextend' | 'DeleteResource';

/** A root group as one text: its tags sorted and joined by ",". */
export const groupText = (roots: string[]) => [...roots].sort().join(',');
export const groupTags = (text: string) => (text ? text.split(',') : []);

/** The root groups of a server that can be unextended there, each as its group text. */
export function unextendChoices(status: StatusRecord | undefined): string[] {
  return unextendableRootGroups(status).map(groupText);
}

export interface FoundGroup {
  /** The group text selected, or '' when no group holds the resource. */
  selection: string;
  /** A group with several roots matched: the dialog warns. */
  multipleRoots: boolean;
}

/**
 * The group that holds a resource. A one-root group ends the search; a group with several roots is
 * taken as a whole and the search goes on, so that a later match replaces it.
 */
export function findGroup(status: StatusRecord | undefined, tag: string): FoundGroup {
  const found: FoundGroup = { selection: '', multipleRoots: false };
  for (const group of unextendableRootGroups(status)) {
    const holds = group.some((root) => root === tag || descendants(status, root).has(tag));
    if (!holds) continue;
    if (group.length === 1) return { ...found, selection: group[0] };
    found.selection = groupText(group);
    found.multipleRoots = true;
  }
  return found;
}

/** Servers (in the given order) where a group holds the resource's equivalent, with what was found there. */
export function unextendServers(allStatus: AllStatus, servers: string[], tag: string): ({ server: string } & FoundGroup)[] {
  const equivalents = equivalentsOf(allStatus, tag);
  return servers
    .filter((server) => equivalents[server] !== undefined)
    .map((server) => ({ server, ...findGroup(allStatus[server], equivalents[server]) }))
    .filter((found) => found.selection !== '');
}

/** A group chosen on one server, as the same group on another: kept only when the other offers it. */
export function groupOnServer(allStatus: AllStatus, from: string, text: string, to: string): string {
  const mapped: string[] = [];
  for (const tag of groupTags(text)) {
    const equivalent = equivalentOn(allStatus, from, tag, to);
    if (equivalent === undefined) return '';
    mapped.push(equivalent);
  }
  const candidate = groupText(mapped);
  return candidate !== '' && unextendChoices(allStatus[to]).includes(candidate) ? candidate : '';
}

/** Every root (resource without parents) of a server, in status order. */
export function rootTags(status: StatusRecord | undefined): string[] {
  return (status?.resources ?? []).filter((r) => r.dependencies.parents.length === 0).map((r) => r.tag);
}

/** What Delete Resource offers: the narrower list when one is set, else every root of the server. */
export function deletableChoices(status: StatusRecord | undefined, narrowed: string[]): string[] {
  return narrowed.length > 0 ? narrowed : rootTags(status);
}

/** Servers (in the given order) holding the resource's equivalent, each with the roots of its hierarchy there. */
export function deleteServers(allStatus: AllStatus, servers: string[], tag: string): { server: string; roots: string[] }[] {
  const equivalents = equivalentsOf(allStatus, tag);
  return servers
    .filter((server) => equivalents[server] !== undefined && allStatus[server] !== undefined)
    .map((server) => ({ server, roots: hierarchyRoots(allStatus[server].resources, equivalents[server]) }));
}
