// Where the edit-properties dialog starts, by what its host passes, and the server and resource
// choices of its Select step.
import type { StatusRecord } from '../../core/api/types';
import type { EditedResource } from './editPropertiesSlice';

type AllStatus = Record<string, StatusRecord>;

export type EditStep = 'SELECT' | 'EDIT' | 'RESULT';

export const EDIT_STEPS: EditStep[] = ['SELECT', 'EDIT', 'RESULT'];

/**
 * The servers holding a resource with its tag on each: the first server whose status lists the
 * tag, then that resource's equivalents. Only signed-in servers count.
 */
export function equivalentPairs(allStatus: AllStatus, tag: string, signedIn: string[]): EditedResource[] {
  for (const [server, status] of Object.entries(allStatus)) {
    const resource = status.resources.find((r) => r.tag === tag);
    if (!resource) continue;
    const pairs = [
      { server, tag },
      ...(resource.equivalencies ?? []).map((e) => ({ server: String(e.remote_sys ?? ''), tag: String(e.remote_tag ?? '') })),
    ];
    return pairs.filter((pair) => signedIn.includes(pair.server));
  }
  return [];
}

export interface EditEntry {
  step: EditStep;
  /** The resource to edit from the start, when the host's values decide it. */
  resource?: EditedResource;
  /** Its properties are to be fetched at once. */
  fetch: boolean;
}

/** Server and resource given: Edit. Resource only: Edit when one server holds it, else Select. */
export function editEntry(server: string | undefined, tag: string | undefined, allStatus: AllStatus, signedIn: string[]): EditEntry {
  if (server && tag) return { step: 'EDIT', resource: { server, tag }, fetch: true };
  if (tag) {
    const pairs = equivalentPairs(allStatus, tag, signedIn);
    return { step: pairs.length === 1 ? 'EDIT' : 'SELECT', resource: pairs[0], fetch: pairs.length === 1 };
  }
  return { step: 'SELECT', fetch: false };
}

/** A server's resource tags in status order. */
export function resourceTagsOf(allStatus: AllStatus, server: string): string[] {
  return allStatus[server]?.resources.map((r) => r.tag) ?? [];
}

/** The tag the current resource has on another server, or '' when that server does not hold it. */
export function equivalentTagOn(allStatus: AllStatus, current: EditedResource, server: string): string {
  if (server === current.server) return current.tag;
  const resource = allStatus[current.server]?.resources.find((r) => r.tag === current.tag);
  const remote = resource?.equivalencies?.find((e) => e.remote_sys === server)?.remote_tag ?? '';
  return resourceTagsOf(allStatus, server).includes(remote) ? remote : '';
}
