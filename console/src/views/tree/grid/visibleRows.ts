// The rows to draw: every row with its depth, leaving out the descendants of collapsed rows.
import type { DisplayNameType } from '../../../core/shell/uiSlice';
import { labelOf } from '../model/sortRows';
import type { GlobalResourceRow } from '../model/types';

export interface VisibleRow {
  source: GlobalResourceRow;
  depth: number;
  label: string;
  collapsed: boolean;
}

export type HiddenMap = Record<number, Record<string, boolean>>;

export const isCollapsed = (hidden: HiddenMap, row: GlobalResourceRow) => hidden[row.row]?.[row.name] === true;

export function visibleRows(rows: GlobalResourceRow[], hidden: HiddenMap, displayNameType: DisplayNameType, depth = 0): VisibleRow[] {
  return rows.flatMap((row) => {
    const collapsed = isCollapsed(hidden, row);
    const own: VisibleRow = { source: row, depth, label: labelOf(row, displayNameType), collapsed };
    return collapsed ? [own] : [own, ...visibleRows(row.children, hidden, displayNameType, depth + 1)];
  });
}
