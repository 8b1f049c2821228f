// The tree page's auto-refresh: while the switch is on, no store request is pending, no dialog
// and no context menu is open, one timer of the chosen interval runs the guarded refresh; any
// change of these conditions cancels it, and it is armed again when they hold.
import { useEffect } from 'react';
import { useAppSelector } from '../../core/store/hooks';
import { loadingSelector } from '../../core/store/qv/qvSelectors';
import { autoRefreshIntervalSelector, autoRefreshSelector, isDialogGlobalOpen } from '../../core/shell/uiSelectors';

export function AutoRefreshTimer({ paused, onRefresh }: { paused: boolean; onRefresh: () => void }) {
  const loading = useAppSelector(loadingSelector);
  const dialogOpen = useAppSelector(isDialogGlobalOpen);
  const autoRefresh = useAppSelector(autoRefreshSelector);
  const interval = useAppSelector(autoRefreshIntervalSelector);

  useEffect(() => {
    if (!autoRefresh || paused || loading || dialogOpen) return undefined;
    const timer = setTimeout(onRefresh, interval * 1000);
    return () => clearTimeout(timer);
  }, [autoRefresh, paused, loading, dialogOpen, interval, onRefresh]);

  return null;
}
