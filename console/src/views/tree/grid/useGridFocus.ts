// The grid's keyboard focus: one tab stop (the active cell), moved cell by cell by the keys of
// gridKeys. Rows far from the view are not drawn, so a move to one of them scrolls it into the
// view first and focuses it once it is drawn.
import {
  useCallback, useLayoutEffect, useMemo, useRef, useState, type FocusEvent, type KeyboardEvent, type RefObject,
} from 'react';
import { gridCommand, type GridPosition } from './gridKeys';
import { rowKey, type VisibleRow } from './visibleRows';

interface ActiveCell {
  /** Key of the active row; null for the header row. */
  key: string | null;
  /** Its last known position, kept for when the row goes away (collapsed parent, refresh). */
  index: number;
  col: number;
}

export interface GridFocusInput {
  drawn: VisibleRow[];
  columns: number;
  /** Drawn rows [start, end) and their height. */
  start: number;
  end: number;
  rowHeight: number;
  containerRef: RefObject<HTMLElement | null>;
  bodyRef: RefObject<HTMLElement | null>;
  onToggle: (row: number, tag: string, collapsed: boolean) => void;
  /** Opens the menu of a cell, from the keyboard. */
  onCellMenu: (cell: HTMLElement) => void;
}

/** The grid position of a cell, or of an element inside one. */
export function positionOf(target: EventTarget | null): { cell: HTMLElement; at: GridPosition } | undefined {
  if (!(target instanceof Element)) return undefined;
  const cell = target.closest<HTMLElement>('[aria-colindex]');
  const row = cell?.closest<HTMLElement>('[aria-rowindex]');
  if (!cell || !row) return undefined;
  return { cell, at: { row: Number(row.getAttribute('aria-rowindex')) - 2, col: Number(cell.getAttribute('aria-colindex')) - 1 } };
}

function cellAt(container: HTMLElement | null, at: GridPosition): HTMLElement | null {
  return container?.querySelector<HTMLElement>(`[aria-rowindex="${at.row + 2}"] > [aria-colindex="${at.col + 1}"]`) ?? null;
}

function headerHeight(container: HTMLElement): number {
  return container.querySelector('thead')?.getBoundingClientRect().height ?? 0;
}

/** Scrolls the container as little as shows the whole cell beside the sticky header row and first column. */
function reveal(container: HTMLElement, cell: HTMLElement, at: GridPosition) {
  const box = container.getBoundingClientRect();
  const rect = cell.getBoundingClientRect();
  if (at.row >= 0) {
    const top = box.top + headerHeight(container);
    const bottom = box.top + container.clientHeight;
    if (rect.top < top) container.scrollTop -= top - rect.top;
    else if (rect.bottom > bottom) container.scrollTop += rect.bottom - bottom;
  }
  if (at.col > 0) {
    const firstWidth = container.querySelector('thead th')?.getBoundingClientRect().width ?? 0;
    const left = box.left + firstWidth;
    const right = box.left + container.clientWidth;
    if (rect.left < left) container.scrollLeft -= left - rect.left;
    else if (rect.right > right) container.scrollLeft += rect.right - right;
  }
}

export function useGridFocus({
  drawn, columns, start, end, rowHeight, containerRef, bodyRef, onToggle, onCellMenu,
}: GridFocusInput) {
  const [active, setActive] = useState<ActiveCell>();
  // A cell to focus once it is drawn.
  const pending = useRef<GridPosition>();

  const activeIndex = useMemo(() => {
    if (!active) return drawn.length > 0 ? 0 : -1;
    if (active.key === null) return -1;
    const found = drawn.findIndex((row) => rowKey(row.source) === active.key);
    return found >= 0 ? found : Math.min(active.index, drawn.length - 1);
  }, [active, drawn]);
  const activeCol = Math.min(active?.col ?? 0, columns - 1);
  const rowDrawn = activeIndex >= start && activeIndex < end;

  const activate = useCallback((at: GridPosition) => {
    const key = at.row >= 0 ? (drawn[at.row] ? rowKey(drawn[at.row].source) : undefined) : null;
    if (key === undefined) return;
    setActive((current) => (current?.key === key && current.col === at.col ? current : { key, index: at.row, col: at.col }));
  }, [drawn]);

  const focusAt = useCallback((at: GridPosition) => {
    const container = containerRef.current;
    activate(at);
    const cell = cellAt(container, at);
    if (cell && container) {
      pending.current = undefined;
      cell.focus({ preventScroll: true });
      reveal(container, cell, at);
      return;
    }
    // Not drawn: scroll its row into the view; the window follows, and the cell is focused once drawn.
    const body = bodyRef.current;
    if (!container || !body || at.row < 0) return;
    pending.current = at;
    const rowTop = body.getBoundingClientRect().top - container.getBoundingClientRect().top + container.scrollTop + at.row * rowHeight;
    const head = headerHeight(container);
    if (rowTop < container.scrollTop + head) container.scrollTop = rowTop - head;
    else container.scrollTop = rowTop + rowHeight - container.clientHeight;
  }, [activate, bodyRef, containerRef, rowHeight]);

  // After every draw: focus the cell a move is waiting for, if it is drawn now.
  useLayoutEffect(() => {
    const at = pending.current;
    const container = containerRef.current;
    if (!at || !container) return;
    const cell = cellAt(container, at);
    if (!cell) return;
    pending.current = undefined;
    cell.focus({ preventScroll: true });
    reveal(container, cell, at);
  });

  const onKeyDown = useCallback((event: KeyboardEvent<HTMLElement>) => {
    const place = positionOf(event.target);
    const container = containerRef.current;
    if (!place || !container) return;
    // Enter on the row toggle presses it.
    if (event.target !== place.cell && event.key === 'Enter') return;
    const { at, cell } = place;
    const row = at.row >= 0 ? drawn[at.row] : undefined;
    const pageRows = Math.floor((container.clientHeight - headerHeight(container)) / rowHeight);
    const command = gridCommand(event, at, { rows: drawn.length, cols: columns, pageRows }, row && {
      hasChildren: row.source.children.length > 0, collapsed: row.collapsed, parent: row.parent,
    });
    if (!command) return;
    event.preventDefault();
    pending.current = undefined;
    if (command.kind === 'move') focusAt(command.to);
    else if (command.kind === 'menu') onCellMenu(cell);
    else if (row) onToggle(row.source.row, row.source.name, command.kind === 'collapse');
  }, [columns, containerRef, drawn, focusAt, onCellMenu, onToggle, rowHeight]);

  /** A cell that takes focus (by pointer, by Tab) or opens a menu becomes the active one. */
  const follow = useCallback((event: FocusEvent<HTMLElement> | { target: EventTarget | null }) => {
    const place = positionOf(event.target);
    if (place) activate(place.at);
  }, [activate]);

  const latest = useRef({ activeIndex, activeCol, focusAt });
  latest.current = { activeIndex, activeCol, focusAt };
  /** Focuses the active cell: where focus returns after a menu or dialog. */
  const focusActiveCell = useCallback(() => {
    const { activeIndex: row, activeCol: col, focusAt: focus } = latest.current;
    focus({ row, col });
  }, []);

  return {
    /** The column of the header row that holds the tab stop: when the active row is the header or is not drawn. */
    headerTabCol: rowDrawn ? undefined : activeCol,
    /** The column of a body row that holds the tab stop, if that row does. */
    focusColOf: (index: number) => (rowDrawn && index === activeIndex ? activeCol : undefined),
    onKeyDown, follow, focusActiveCell,
  };
}
