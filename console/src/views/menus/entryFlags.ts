// The menu entries that can be enabled, each with a "disabled" flag.
export const ENTRY_NAMES = [
  'inService', 'outOfService', 'createResource', 'extendResource', 'unextendResource', 'deleteResource',
  'createDependency', 'deleteDependency', 'createCommPath', 'deleteCommPath', 'properties', 'editProperties',
  'editServerProperties',
] as const;

export type EntryName = (typeof ENTRY_NAMES)[number];
export type DisabledFlags = Record<EntryName, boolean>;

export function allDisabled(): DisabledFlags {
  return Object.fromEntries(ENTRY_NAMES.map((name) => [name, true])) as DisabledFlags;
}

/** Enabled where any of the given sets enables it. */
export function anyEnabled(sets: DisabledFlags[]): DisabledFlags {
  const result = allDisabled();
  for (const set of sets) for (const name of ENTRY_NAMES) result[name] = result[name] && set[name];
  return result;
}
