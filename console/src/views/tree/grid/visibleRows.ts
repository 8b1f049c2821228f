// The rows to draw: every row with its depth, leaving out the descendants of collapsed rows.
import type { DisplayNameType } from '../../../core/shell/uiSlice';
import { labelOf } from '../model/sortRows';
import type { GlobalResourceRow } from '../model/types';

export interface VisibleRow {
  source: GlobalResourceRow;
  depth: number;
  label: string;
  collapsed: boolean;
  /** Index of the parent row in the drawn list; undefined at the top level. */
  parent?: number;
  /** Position among its siblings (from 1) and their number, for screen readers: only some rows are drawn. */
  posInSet: number;
  setSize: number;
}

export type HiddenMap = Record<number, Record<string, boolean>>;

export const isCollapsed = (hidden: HiddenMap, row: GlobalResourceRow) => hidden[row.row]?.[row.name] === true;

/** The key a drawn row keeps across redraws. */
export const rowKey = (row: GlobalResourceRow) => `${row.row}:${row.name}`;

export function visibleRows(rows: GlobalResourceRow[], hidden: HiddenMap, displayNameType: DisplayNameType): VisibleRow[] {
  const result: VisibleRow[] = [];
  const walk = (list: GlobalResourceRow[], depth: number, parent?: number) => {
    list.forEach((row, index) => {
      const collapsed = isCollapsed(hidden, row);
      const at = result.length;
      result.push({
        source: row, depth, label: labelOf(row, displayNameType), collapsed, parent, posInSet: index + 1, setSize: list.length,
      });
      if (!collapsed) walk(row.children, depth + 1, at);
    });
  };
  walk(rows, 0);
  return result;
}
