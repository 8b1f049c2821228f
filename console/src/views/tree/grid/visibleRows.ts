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

export function visibleRows(rows: GlobalResourceRow[], hidden: HiddenMap, displayNameType: DisplayNameType): VisibleRow[] {
  const result: VisibleRow[] = [];
  const walk = (list: GlobalResourceRow[], depth: number) => {
    for (const row of list) {
      const collapsed = isCollapsed(hidden, row);
      result.push({ source: row, depth, label: labelOf(row, displayNameType), collapsed });
      if (!collapsed) walk(row.children, depth + 1);
    }
  };
  walk(rows, 0);
  return result;
}
