// Runs a dialog's set-up once each time it opens, with what its host passed at that moment: the
// entry mode is decided once per opening, even if the host's props change while it is open.
import { useEffect, useRef } from 'react';

export function useOnOpening<T>(open: boolean, snapshot: T, onOpening: (atOpening: T) => void): void {
  const latest = useRef(snapshot);
  latest.current = snapshot;
  const handler = useRef(onOpening);
  handler.current = onOpening;
  const wasOpen = useRef(false);
  useEffect(() => {
    const opening = open && !wasOpen.current;
    wasOpen.current = open;
    if (opening) handler.current(latest.current);
  }, [open]);
}
