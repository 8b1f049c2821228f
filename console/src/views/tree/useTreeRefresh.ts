// Loading of the tree page: settings on the first display after sign-in, a guarded refresh on
// later ones, and the auto-refresh timer.
import { useCallback, useEffect, useRef } from 'react';
import { setFirstStatusFetch } from '../../core/auth/userActions';
import { initialDisplaySelector } from '../../core/auth/userSelectors';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { loadingSelector } from '../../core/store/qv/qvSelectors';
import { fetchSystemOrder } from '../../core/store/qv/qvThunks';
import { refreshCluster } from '../../core/store/qv/refresh';
import { autoRefreshIntervalSelector, autoRefreshSelector, isDialogGlobalOpen } from '../../core/shell/uiSelectors';
import { refreshUpdateTime } from '../../core/shell/uiSlice';
import { fetchAutoRefresh, fetchAutoRefreshInterval } from '../../core/shell/uiThunks';

export interface TreeRefresh {
  /** Refreshes unless a store request is pending or a dialog is open. */
  guardedRefresh: () => void;
  /** Refreshes unconditionally (the reload callback of dialogs). */
  refresh: () => Promise<void>;
}

export function useTreeRefresh(paused = false): TreeRefresh {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const loading = useAppSelector(loadingSelector);
  const dialogOpen = useAppSelector(isDialogGlobalOpen);
  const autoRefresh = useAppSelector(autoRefreshSelector);
  const interval = useAppSelector(autoRefreshIntervalSelector);
  const initialDisplay = useAppSelector(initialDisplaySelector);
  const firstDisplay = useRef(initialDisplay);

  const refresh = useCallback(async () => {
    await dispatch(refreshCluster());
  }, [dispatch]);

  const guardedRefresh = useCallback(() => {
    const state = store.getState();
    if (loadingSelector(state) || isDialogGlobalOpen(state)) return;
    void refresh();
  }, [store, refresh]);

  useEffect(() => {
    if (firstDisplay.current) {
      dispatch(setFirstStatusFetch(false));
      void dispatch(fetchSystemOrder());
      void dispatch(fetchAutoRefresh());
      void dispatch(fetchAutoRefreshInterval());
      dispatch(refreshUpdateTime());
    } else {
      guardedRefresh();
    }
  }, [dispatch, guardedRefresh]);

  useEffect(() => {
    if (!autoRefresh || paused || loading || dialogOpen) return undefined;
    const timer = setTimeout(guardedRefresh, interval * 1000);
    return () => clearTimeout(timer);
  }, [autoRefresh, paused, loading, dialogOpen, interval, guardedRefresh]);

  return { guardedRefresh, refresh };
}
