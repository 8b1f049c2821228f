// What the resource properties page derives from a resource's property record and the stored
// hierarchies: general rows, equivalency rows by priority, relations, and which tag to show.
import type { Equivalency } from '../../core/api/types';
import type { ArkId } from '../../core/store/qv/kitIdentity';

/** The answer of GET /resource/{tag}, as the store keeps it (kit properties always present). */
export interface ResourcePropertyRecord {
  tag: string;
  id?: string;
  state?: string;
  reason?: string;
  application?: string;
  resource?: string;
  switchback?: string;
  dependencies?: { parents?: string[]; children?: string[] };
  equivalencies?: Equivalency[];
  kit_properties?: Record<string, unknown> & { ark_id?: ArkId; kit_state?: string };
  [field: string]: unknown;
}

export interface ResourceHierarchy {
  roots: string[];
  resources: string[];
}

/** One server holding the resource, with its priority and its tag there. */
export interface EquivalencyRow {
  server: string;
  priority: number;
  tag: string;
}

/** A general value: the record's text, or the message key of its fallback. */
export type GeneralValue = { text: string } | { key: string };

export interface GeneralValues {
  id: GeneralValue;
  reason: GeneralValue;
  appType: GeneralValue;
  resType: GeneralValue;
  switchback: GeneralValue;
}

const textOr = (value: unknown, fallbackKey: string): GeneralValue =>
  typeof value === 'string' && value !== '' ? { text: value } : { key: fallbackKey };

const SWITCHBACK_KEYS: Record<string, string> = {
  INTELLIGENT: 'SwitchBackOffIntelligent',
  AUTOMATIC: 'SwitchBackOnAutomatic',
};

export function generalValues(record: ResourcePropertyRecord): GeneralValues {
  return {
    id: textOr(record.id, 'Unknown'),
    reason: typeof record.reason === 'string' && record.reason !== '' ? { text: record.reason } : { text: '-' },
    appType: textOr(record.application, 'Unknown'),
    resType: textOr(record.resource, 'Unknown'),
    switchback: { key: SWITCHBACK_KEYS[String(record.switchback)] ?? 'Unknown' },
  };
}

/** The state to show: the record's state and the kit's own state when it reports one. */
export function statusOf(record: ResourcePropertyRecord): { state?: string; kitState?: string } {
  const kitState = record.kit_properties?.kit_state;
  return { state: record.state, kitState: typeof kitState === 'string' ? kitState : undefined };
}

const priorityOf = (value: unknown) => {
  const number = Number(value);
  return Number.isFinite(number) ? number : 0;
};

/**
 * The local server first (from the first equivalency), then one row per equivalency, sorted by
 * priority; no equivalencies give no rows.
 */
export function equivalencyRows(record: ResourcePropertyRecord | undefined): EquivalencyRow[] {
  const equivalencies = record?.equivalencies ?? [];
  if (equivalencies.length === 0) return [];
  const first = equivalencies[0];
  const rows: EquivalencyRow[] = [
    { server: String(first.local_sys ?? ''), priority: priorityOf(first.local_priority), tag: String(first.local_tag ?? '') },
    ...equivalencies.map((e) => ({ server: String(e.remote_sys ?? ''), priority: priorityOf(e.remote_priority), tag: String(e.remote_tag ?? '') })),
  ];
  return rows.sort((a, b) => a.priority - b.priority);
}

/** The roots of every stored hierarchy that holds the tag. */
export function rootResources(hierarchies: unknown, tag: string): string[] {
  if (!Array.isArray(hierarchies)) return [];
  return (hierarchies as Partial<ResourceHierarchy>[])
    .filter((h) => Array.isArray(h?.resources) && h.resources.includes(tag))
    .flatMap((h) => (Array.isArray(h.roots) ? h.roots : []));
}

export function relationsOf(record: ResourcePropertyRecord, hierarchies: unknown): { roots: string[]; parents: string[]; children: string[] } {
  return {
    roots: rootResources(hierarchies, record.tag),
    parents: record.dependencies?.parents ?? [],
    children: record.dependencies?.children ?? [],
  };
}

export interface ShownResource {
  server: string;
  tag: string;
}

/**
 * The tag to show on the selected server once its tag list is known: the shown resource's
 * equivalent there, else the shown tag, else the requested tag (each only when the list holds
 * it), else the first tag, else none. Switching servers so keeps the same hierarchy member.
 */
export function chooseShownTag(
  tags: string[] | undefined,
  selected: string,
  shown: ShownResource,
  requested: string,
  shownRecord: ResourcePropertyRecord | undefined,
): string {
  const list = tags ?? [];
  const equivalent = shown.server === selected
    ? undefined
    : shownRecord?.equivalencies?.find((e) => e.remote_sys === selected)?.remote_tag;
  for (const candidate of [equivalent, shown.tag, requested]) {
    if (candidate && list.includes(candidate)) return candidate;
  }
  return list[0] ?? '';
}
