// True while no dialog is open and the last one closed at least 500 ms ago.
import { useEffect, useState } from 'react';
import { useAppSelector } from '../../store/hooks';
import { isDialogGlobalOpen } from '../uiSelectors';

export const DIALOG_SETTLE_MS = 500;

export function useDialogsSettled(): boolean {
  const anyOpen = useAppSelector(isDialogGlobalOpen);
  const [settled, setSettled] = useState(!anyOpen);
  useEffect(() => {
    if (anyOpen) {
      setSettled(false);
      return undefined;
    }
    const timer = setTimeout(() => setSettled(true), DIALOG_SETTLE_MS);
    return () => clearTimeout(timer);
  }, [anyOpen]);
  return settled && !anyOpen;
}
