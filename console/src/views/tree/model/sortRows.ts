// Sorting of the rows at every level by their label, on a copy.
import type { DisplayNameType, ResourceSort } from '../../../core/shell/uiSlice';
import type { GlobalResourceRow } from './types';

export function labelOf(row: GlobalResourceRow, displayNameType: DisplayNameType): string {
  return displayNameType === 'ID' ? row.id : row.name;
}

const byCodeUnits = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function sortRows(rows: GlobalResourceRow[], sort: ResourceSort, displayNameType: DisplayNameType): GlobalResourceRow[] {
  const copy = rows.map((row) => ({ ...row, children: sortRows(row.children, sort, displayNameType) }));
  if (sort === 'NoSort') return copy;
  const direction = sort === 'Ascending' ? 1 : -1;
  // Array.prototype.sort is stable, so equal keys keep their order.
  return copy.sort((a, b) => direction * byCodeUnits(labelOf(a, displayNameType), labelOf(b, displayNameType)));
}

/** Every row with children, at every depth. */
export function rowsWithChildren(rows: GlobalResourceRow[]): GlobalResourceRow[] {
  return rows.flatMap((row) => (row.children.length > 0 ? [row, ...rowsWithChildren(row.children)] : []));
}

export const MAX_LABEL = 24;

export function shortLabel(label: string): string {
  return label.length > MAX_LABEL ? `${label.slice(0, MAX_LABEL)}...` : label;
}
