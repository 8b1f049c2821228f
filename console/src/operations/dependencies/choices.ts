// The parent and child choices of the dependency dialogs, and how the form follows an opening, a
// change of server and a change of parent. Create offers as children only resources that keep the
// hierarchy sound (no cycles, same servers in the same priority order, in service wherever the
// parent is); delete offers the links that exist.
import type { DependencyForm } from '../../core/shell/uiSlice';
import { validChildren } from '../../views/menus/clusterLookups';
import { equivalentOn, equivalentsOf, type AllStatus } from '../actions';

export type DependencyMode = 'create' | 'delete';

export interface DependencySelection {
  server: string;
  parent: string;
  child: string;
}

/** A pick remembered with the server it was made on, so that it can follow a change of server. */
export interface Pick {
  server: string;
  tag: string;
}

const allTags = (allStatus: AllStatus, server: string) => (allStatus[server]?.resources ?? []).map((r) => r.tag);

const childrenOf = (allStatus: AllStatus, server: string, tag: string) =>
  allStatus[server]?.resources.find((r) => r.tag === tag)?.dependencies.children ?? [];

export function parentChoices(mode: DependencyMode, allStatus: AllStatus, server: string): string[] {
  const resources = allStatus[server]?.resources ?? [];
  return mode === 'create'
    ? resources.map((r) => r.tag)
    : resources.filter((r) => r.dependencies.children.length > 0).map((r) => r.tag);
}

export function childChoices(mode: DependencyMode, allStatus: AllStatus, server: string, parent: string): string[] {
  if (!parent) return [];
  return mode === 'create'
    ? validChildren(allStatus, server, parent, allTags(allStatus, server))
    : [...childrenOf(allStatus, server, parent)];
}

function formOf(server: string, parent: string, child: string, parents: string[], children: string[]): DependencyForm {
  return {
    formValue: { server, parentResourceTag: parent, childResourceTag: child },
    choices: { parentResourceTags: parents, childResourceTags: children },
  };
}

/**
 * The form built from an initial selection. With a server and a parent both are taken (for delete
 * only when that parent has children there); with a parent only, the first server on which its
 * equivalent has children to offer; with neither, the first server.
 */
export function buildForm(mode: DependencyMode, allStatus: AllStatus, servers: string[], initial: Partial<DependencySelection>): DependencyForm {
  const { server, parent, child = '' } = initial;
  if (server && parent) {
    const parents = parentChoices(mode, allStatus, server);
    if (!parents.includes(parent)) return formOf(server, '', '', parents, []);
    return formOf(server, parent, child, parents, childChoices(mode, allStatus, server, parent));
  }
  if (parent) {
    const equivalents = equivalentsOf(allStatus, parent);
    const withChildren = servers.find((name) =>
      equivalents[name] !== undefined && childChoices(mode, allStatus, name, equivalents[name]).length > 0);
    const chosen = withChildren ?? servers[0] ?? '';
    const parents = parentChoices(mode, allStatus, chosen);
    const equivalent = equivalents[chosen];
    if (!withChildren || equivalent === undefined) {
      return formOf(chosen, equivalent !== undefined && parents.includes(equivalent) ? equivalent : '', '', parents, []);
    }
    return formOf(chosen, equivalent, '', parents, childChoices(mode, allStatus, chosen, equivalent));
  }
  const first = server || (servers[0] ?? '');
  return formOf(first, '', '', parentChoices(mode, allStatus, first), []);
}

/** The equivalent of a pick on a server, if it is among the given choices there. */
function carried(allStatus: AllStatus, pick: Pick | undefined, server: string, among: string[]): string {
  if (!pick?.tag) return '';
  const equivalent = equivalentOn(allStatus, pick.server, pick.tag, server);
  return equivalent !== undefined && among.includes(equivalent) ? equivalent : '';
}

/** Another server: the last picked parent and child follow it when their equivalents are offered there. */
export function changeServer(
  mode: DependencyMode, allStatus: AllStatus, server: string, lastParent: Pick | undefined, lastChild: Pick | undefined,
): DependencyForm {
  const parents = parentChoices(mode, allStatus, server);
  const parent = carried(allStatus, lastParent, server, parents);
  const children = childChoices(mode, allStatus, server, parent);
  return formOf(server, parent, carried(allStatus, lastChild, server, children), parents, children);
}

/** Another parent: the child stays only if it is still offered. */
export function changeParent(mode: DependencyMode, allStatus: AllStatus, form: DependencyForm, parent: string): DependencyForm {
  const { server, childResourceTag } = form.formValue;
  const children = childChoices(mode, allStatus, server, parent);
  return formOf(server, parent, children.includes(childResourceTag) ? childResourceTag : '', form.choices.parentResourceTags, children);
}
