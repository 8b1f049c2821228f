// Keeps a dialog or menu out of the page until it is first opened, and in it from then on (so its
// closing transition and its own resets after closing run as usual). A page with many dialogs
// then draws none of them when it appears.
import { useRef, type ReactNode } from 'react';

export function OnceOpened({ open, children }: { open: boolean; children: ReactNode }) {
  const opened = useRef(false);
  if (open) opened.current = true;
  return opened.current ? children : null;
}
