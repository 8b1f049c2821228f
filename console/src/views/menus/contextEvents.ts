// The events that open a tree context menu: a right click (a mouse event) or a touch on a cell.
import { useCallback, useRef, type TouchEvent as ReactTouchEvent } from 'react';

interface TouchPoint {
  clientX: number;
  clientY: number;
}

/** A mouse event, or a touch event with its touch lists. */
export type ContextEvent = Event | (Event & { touches?: ArrayLike<TouchPoint>; changedTouches?: ArrayLike<TouchPoint> });

/** Where the menu opens: the pointer of a mouse event, or the point of a touch. Any other event is refused. */
export function contextPoint(event: ContextEvent): { x: number; y: number } {
  if (typeof MouseEvent !== 'undefined' && event instanceof MouseEvent) return { x: event.clientX, y: event.clientY };
  if ('changedTouches' in event || 'touches' in event) {
    const touch = event.touches?.[0] ?? event.changedTouches?.[0];
    if (touch) return { x: touch.clientX, y: touch.clientY };
  }
  throw new Error(`Invalid event occurred: ${event.type}`);
}

/** A finger that moved farther than this was scrolling, not touching a cell. */
const TAP_SLOP_PX = 10;

/**
 * Touch handlers for the grid: a tap or a long press on a cell calls `open` with the touch's end
 * event, as a right click would. A swipe scrolls as usual, and a touch on a button (the row
 * toggle) is left to the button. The end event's default is prevented so that the mouse events
 * the browser would make up from the touch neither open its own menu nor close ours at once.
 */
export function useTouchContextMenu(open: (event: ReactTouchEvent<HTMLElement>) => void) {
  const start = useRef<TouchPoint>();
  const onTouchStart = useCallback((event: ReactTouchEvent<HTMLElement>) => {
    const touch = event.touches[0];
    start.current = event.touches.length === 1 && touch ? { clientX: touch.clientX, clientY: touch.clientY } : undefined;
  }, []);
  const onTouchEnd = useCallback((event: ReactTouchEvent<HTMLElement>) => {
    const from = start.current;
    start.current = undefined;
    const touch = event.changedTouches[0];
    if (!from || !touch) return;
    if (Math.hypot(touch.clientX - from.clientX, touch.clientY - from.clientY) > TAP_SLOP_PX) return;
    if (event.target instanceof Element && event.target.closest('button')) return;
    event.preventDefault();
    open(event);
  }, [open]);
  return { onTouchStart, onTouchEnd };
}
