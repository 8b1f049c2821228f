// Resets a dialog's state 500 ms after it closes, so the closing animation still shows the old content.
import { useEffect, useRef } from 'react';

export const DIALOG_RESET_DELAY_MS = 500;

export function useResetAfterClose(open: boolean, reset: () => void): void {
  const resetRef = useRef(reset);
  resetRef.current = reset;
  const wasOpen = useRef(open);
  useEffect(() => {
    const closed = wasOpen.current && !open;
    wasOpen.current = open;
    if (!closed) return undefined;
    const timer = setTimeout(() => resetRef.current(), DIALOG_RESET_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open]);
}
