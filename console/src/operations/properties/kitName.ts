// The display name of a resource's kit from the server's list of installed kits.
interface KitListEntry {
  application?: string;
  resource?: string;
  kit_name?: string;
}

/** The first entry for the resource type: its name, else "{application}/{resource}", else ''. */
export function recoveryKitName(types: unknown[] | undefined, resourceType: string | undefined): string {
  const entry = (types ?? []).find((t) => (t as KitListEntry)?.resource === resourceType) as KitListEntry | undefined;
  if (!entry) return '';
  return entry.kit_name || `${entry.application ?? ''}/${entry.resource ?? ''}`;
}
