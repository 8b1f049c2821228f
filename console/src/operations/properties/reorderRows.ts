// The rules of the reorder priorities form: what typing leaves in a priority field, which rows
// are in error and when Execute may be pressed.
import isEqual from 'lodash/isEqual';

export interface PriorityRow {
  server: string;
  priority: number;
  tag: string;
}

export const MIN_PRIORITY = 1;
export const MAX_PRIORITY = 999;

/** Only the digits of what was typed, as a number; an empty field is 0. */
export function typedPriority(text: string): number {
  const digits = text.replace(/\D/g, '');
  return digits === '' ? 0 : Number(digits);
}

export const isValidPriority = (priority: number) =>
  Number.isInteger(priority) && priority >= MIN_PRIORITY && priority <= MAX_PRIORITY;

export type RowError = 'ReorderPropertiesPropertyValidationMessage' | 'ReorderPropertiesPropertiesConflictMessage';

/** The message key of each row's error, or undefined: out of range first, then shared priorities. */
export function rowErrors(rows: PriorityRow[]): (RowError | undefined)[] {
  const counts = new Map<number, number>();
  for (const row of rows) counts.set(row.priority, (counts.get(row.priority) ?? 0) + 1);
  return rows.map((row) => {
    if (!isValidPriority(row.priority)) return 'ReorderPropertiesPropertyValidationMessage';
    if ((counts.get(row.priority) ?? 0) > 1) return 'ReorderPropertiesPropertiesConflictMessage';
    return undefined;
  });
}

/** Something changed, every priority is valid and no two are equal. */
export function isExecutable(rows: PriorityRow[], original: PriorityRow[]): boolean {
  if (rows.length === 0 || isEqual(rows, original)) return false;
  return rowErrors(rows).every((error) => error === undefined);
}

/** The request body: each row's server mapped to its priority. */
export function prioritiesBody(rows: PriorityRow[]): { priorities: Record<string, number> } {
  return { priorities: Object.fromEntries(rows.map((row) => [row.server, row.priority])) };
}
