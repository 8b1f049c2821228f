// Error bookkeeping of the extend wizard's kit entries: per-field errors of each entry and
// cross-error groups (template tag → field) whose fields conflict with each other. The functions
// change the given extend form value in place (an Immer draft inside the extend store's reducers).
import type { CrossErrorGroup, KitExtendFormValue, MessageSource } from './types';

export interface ExtendErrorState {
  tagToKitFormValue: Record<string, KitExtendFormValue>;
  crossErrorGroups: CrossErrorGroup[];
  errorMessage?: string;
}

function deleteFieldError(state: ExtendErrorState, tag: string, field: string) {
  const entry = state.tagToKitFormValue[tag];
  if (entry?.errors) delete entry.errors[field];
}

/** Handles every group in which `tag` maps to `field`, last group first. */
export function clearCrossErrors(state: ExtendErrorState, tag: string, field: string): void {
  for (let index = state.crossErrorGroups.length - 1; index >= 0; index -= 1) {
    const group = state.crossErrorGroups[index];
    if (group[tag] !== field) continue;
    if (Object.keys(group).length >= 3) {
      delete group[tag];
    } else {
      for (const [memberTag, memberField] of Object.entries(group)) deleteFieldError(state, memberTag, memberField);
      state.crossErrorGroups.splice(index, 1);
    }
  }
  if (state.crossErrorGroups.length === 0) delete state.errorMessage;
}

/** Stores the entry with the changes applied, first dropping the errors of every changed field. */
export function setKitEntry(state: ExtendErrorState, tag: string, changes: Partial<KitExtendFormValue>): void {
  const entry = state.tagToKitFormValue[tag];
  if (!entry) return;
  for (const field of Object.keys(changes)) {
    if (entry.errors) delete entry.errors[field];
    clearCrossErrors(state, tag, field);
  }
  state.tagToKitFormValue[tag] = { ...state.tagToKitFormValue[tag], ...changes };
}

export function setFieldError(state: ExtendErrorState, tag: string, field: string, source: MessageSource): void {
  const entry = state.tagToKitFormValue[tag];
  if (!entry) return;
  entry.errors = { ...(entry.errors ?? {}), [field]: [source] };
}

export function clearFieldErrors(state: ExtendErrorState, tag: string, fields: string[]): void {
  for (const field of fields) {
    clearCrossErrors(state, tag, field);
    deleteFieldError(state, tag, field);
  }
}

/** Tags whose target tags are equal (the empty value included): each set is one cross-error group. */
export function duplicateTargetTagGroups(tags: string[], entries: Record<string, KitExtendFormValue>): CrossErrorGroup[] {
  const byTarget = new Map<string, string[]>();
  for (const tag of tags) {
    const entry = entries[tag];
    if (!entry) continue;
    const target = entry.targetTag ?? '';
    byTarget.set(target, [...(byTarget.get(target) ?? []), tag]);
  }
  return [...byTarget.values()]
    .filter((members) => members.length > 1)
    .map((members) => Object.fromEntries(members.map((tag) => [tag, 'targetTag'])));
}
