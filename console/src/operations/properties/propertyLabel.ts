// The label of a changed property in the edit result, by resource type and property name.
// A small stand-in for the kit catalogue's label map until the catalogue offers it.
const LABELS: Record<string, Record<string, string>> = {
  ip: { ping_list: 'IP_PingList', is_source_address: 'IP_SourceAddress', restore_mode: 'IP_RestoreAndRecover' },
};

export function propertyLabelKey(resourceType: string | undefined, property: string): string {
  if (!resourceType) return 'Unknown';
  return LABELS[resourceType]?.[property] ?? 'SwitchBackType';
}
