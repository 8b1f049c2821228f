// What a key does in the grid: move the focus cell by cell, expand or collapse a row, or open the
// focused cell's menu. Rows count from 0 in the drawn order; row -1 is the header row.

export interface GridPosition {
  row: number;
  col: number;
}

export interface GridShape {
  /** Drawn body rows (rows under a collapsed one are not counted). */
  rows: number;
  /** Columns, the first one included. */
  cols: number;
  /** Rows that fit the view: Page Up and Page Down move by this many. */
  pageRows: number;
}

/** What the focused row is, for the keys that expand, collapse or go to the parent. */
export interface FocusedRow {
  hasChildren: boolean;
  collapsed: boolean;
  /** The parent row's position; undefined at the top level. */
  parent?: number;
}

export type GridCommand =
  | { kind: 'move'; to: GridPosition }
  | { kind: 'expand' }
  | { kind: 'collapse' }
  | { kind: 'menu' };

export interface KeyPress {
  key: string;
  ctrlKey?: boolean;
  shiftKey?: boolean;
  altKey?: boolean;
  metaKey?: boolean;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** The command for a key at a position; undefined when the key is not the grid's. */
export function gridCommand(press: KeyPress, at: GridPosition, shape: GridShape, row?: FocusedRow): GridCommand | undefined {
  const { key, ctrlKey = false, shiftKey = false, altKey = false, metaKey = false } = press;
  if (altKey || metaKey) return undefined;
  const lastRow = shape.rows - 1;
  const lastCol = shape.cols - 1;
  // At an edge the focus stays where it is, and the key still does not scroll the grid.
  const move = (rowTo: number, colTo: number): GridCommand => (
    { kind: 'move', to: { row: clamp(rowTo, -1, lastRow), col: clamp(colTo, 0, lastCol) } }
  );
  const expandable = at.row >= 0 && row?.hasChildren === true;

  if (key === 'F10') return shiftKey && !ctrlKey ? { kind: 'menu' } : undefined;
  if (key === 'ContextMenu' || (key === 'Enter' && !ctrlKey && !shiftKey)) return { kind: 'menu' };
  if (ctrlKey) {
    if (key === 'Home') return move(-1, 0);
    if (key === 'End') return move(lastRow, lastCol);
    return undefined;
  }
  switch (key) {
    case 'ArrowDown': return move(at.row + 1, at.col);
    case 'ArrowUp': return move(at.row - 1, at.col);
    case 'PageDown': return move(at.row + Math.max(1, shape.pageRows), at.col);
    case 'PageUp': return move(at.row - Math.max(1, shape.pageRows), at.col);
    case 'Home': return move(at.row, 0);
    case 'End': return move(at.row, lastCol);
    case 'ArrowRight':
      // On the first cell a collapsed row opens first; an open one or a leaf moves on.
      if (at.col === 0 && expandable && row?.collapsed) return { kind: 'expand' };
      return move(at.row, at.col + 1);
    case 'ArrowLeft':
      if (at.col > 0) return move(at.row, at.col - 1);
      if (expandable && !row?.collapsed) return { kind: 'collapse' };
      return row?.parent !== undefined && at.row >= 0 ? move(row.parent, 0) : move(at.row, at.col);
    case '+': return expandable && row?.collapsed ? { kind: 'expand' } : undefined;
    case '-': return expandable && !row?.collapsed ? { kind: 'collapse' } : undefined;
    default: return undefined;
  }
}
