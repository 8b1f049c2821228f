// Row windowing for the grid: which rows to draw, from where the table's body lies in the browser
// window and in its scrolling container, with half a screen drawn ahead on either side.
// Hand-written rather than TanStack Virtual: that library moves its window with every row that
// scrolls past, and so redraws the grid far more often. On 16 servers x 500 hierarchies
// (bench/tree) it gave 74-85 tasks over 50 ms while scrolling, against 23-47 here.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type RefObject } from 'react';

export const ROW_HEIGHT = 40;

/** Rows [start, end) are drawn; the rest are spacers. */
export interface RowWindow {
  start: number;
  end: number;
}

/** The rows that overlap the span [top, bottom) of the body (pixels from its top edge). */
export function rowsInSpan(top: number, bottom: number, rowHeight: number, count: number): RowWindow {
  const start = Math.min(count, Math.max(0, Math.floor(top / rowHeight)));
  const end = Math.min(count, Math.max(start, Math.ceil(bottom / rowHeight)));
  return { start, end };
}

/**
 * The window to draw next: the current one while it still holds every row in view, otherwise the
 * rows in view plus `overscan` pixels either side. Keeping the window while it suffices means a
 * scroll redraws the grid only every half screen or so.
 */
export function nextWindow(
  current: RowWindow, view: { top: number; bottom: number }, overscan: number, rowHeight: number, count: number,
): RowWindow {
  if (view.bottom <= view.top) return current;
  const inView = rowsInSpan(view.top, view.bottom, rowHeight, count);
  if (current.start <= inView.start && inView.end <= current.end && current.end <= count) return current;
  return rowsInSpan(view.top - overscan, view.bottom + overscan, rowHeight, count);
}

/** The nearest ancestor that scrolls vertically and clips its content, if any. */
function scrollingAncestor(element: HTMLElement): HTMLElement | undefined {
  for (let node = element.parentElement; node && node !== document.body; node = node.parentElement) {
    if (node.scrollHeight <= node.clientHeight) continue;
    const { overflowY } = getComputedStyle(node);
    if (overflowY === 'auto' || overflowY === 'scroll') return node;
  }
  return undefined;
}

/** Average height of the drawn rows; undefined when it cannot be measured (no layout). */
function measuredRowHeight(body: HTMLElement, rowSelector: string): number | undefined {
  const rows = body.querySelectorAll<HTMLElement>(rowSelector);
  if (rows.length === 0) return undefined;
  const height = rows[rows.length - 1].getBoundingClientRect().bottom - rows[0].getBoundingClientRect().top;
  return height > 0 ? height / rows.length : undefined;
}

/**
 * The window of `count` rows of `bodyRef`'s element (rows matched by `rowSelector`) to draw, and
 * the row height the spacers use. Follows scrolling of the window and of any container, and resizing.
 */
export function useRowWindow(count: number, bodyRef: RefObject<HTMLElement | null>, rowSelector: string) {
  // The first draw holds what one screen can show and nothing ahead: it is the one the user waits
  // for.
  const [range, setRange] = useState<RowWindow>(() => ({
    start: 0, end: Math.ceil((typeof window === 'undefined' ? 1000 : window.innerHeight) / ROW_HEIGHT),
  }));
  const [rowHeight, setRowHeight] = useState(ROW_HEIGHT);
  // The window last asked for. The window is set only when its value changes, and never through
  // an updater: React replays updaters from an older state when an update of lower priority (a
  // scroll's) is still queued, which made every draw ask for a "new" window and loop for ever.
  const requested = useRef(range);
  const countRef = useRef(count);
  countRef.current = count;
  const heightRef = useRef(rowHeight);
  heightRef.current = rowHeight;

  /** Moves the window when the view left it; `ahead` also draws the rows ahead of a window that still holds the view. */
  const update = useCallback((ahead = false) => {
    const body = bodyRef.current;
    if (!body) return;
    const bodyTop = body.getBoundingClientRect().top;
    const scroller = scrollingAncestor(body)?.getBoundingClientRect();
    const top = Math.max(0, scroller?.top ?? 0) - bodyTop;
    const bottom = Math.min(window.innerHeight, scroller?.bottom ?? window.innerHeight) - bodyTop;
    const overscan = Math.max(window.innerHeight, bottom - top) / 2;
    const height = heightRef.current;
    const count = countRef.current;
    const current = requested.current;
    const next = ahead
      ? rowsInSpan(top - overscan, bottom + overscan, height, count)
      : nextWindow(current, { top, bottom }, overscan, height, count);
    if (next.start === current.start && next.end === current.end) return;
    requested.current = next;
    setRange(next);
  }, [bodyRef]);

  // After every draw: correct the row height if the drawn rows say otherwise, and the window if
  // the rows or the layout changed under it. Every draw, on purpose: no list of dependencies.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  useLayoutEffect(() => {
    const body = bodyRef.current;
    const measured = body ? measuredRowHeight(body, rowSelector) : undefined;
    if (measured !== undefined && Math.abs(measured - heightRef.current) > 0.5) {
      heightRef.current = measured;
      setRowHeight(measured);
    }
    update();
  });

  // Once the first draw is on the screen, the rows ahead of it follow in a task of their own.
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => update(true), 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [update]);

  useEffect(() => {
    let frame = 0;
    const schedule = () => {
      if (frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        update();
      });
    };
    // Capture catches scrolling of any container as well as of the page.
    window.addEventListener('scroll', schedule, { capture: true, passive: true });
    window.addEventListener('resize', schedule);
    return () => {
      if (frame) cancelAnimationFrame(frame);
      window.removeEventListener('scroll', schedule, { capture: true });
      window.removeEventListener('resize', schedule);
    };
  }, [update]);

  return { start: Math.min(range.start, count), end: Math.min(range.end, count), rowHeight };
}
