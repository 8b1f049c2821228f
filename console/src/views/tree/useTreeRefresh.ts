// Loading of the tree page: settings on the first display after sign-in, a guarded refresh on
// later ones. The auto-refresh timer is AutoRefreshTimer, a component of its own so that the
// pending-request count it watches redraws only it.
import { useCallback, useEffect, useRef } from 'react';
import { setFirstStatusFetch } from '../../core/auth/userActions';
import { initialDisplaySelector } from '../../core/auth/userSelectors';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { loadingSelector } from '../../core/store/qv/qvSelectors';
import { fetchSystemOrder } from '../../core/store/qv/qvThunks';
import { refreshCluster } from '../../core/store/qv/refresh';
import { isDialogGlobalOpen } from '../../core/shell/uiSelectors';
import { refreshUpdateTime } from '../../core/shell/uiSlice';
import { fetchAutoRefresh, fetchAutoRefreshInterval } from '../../core/shell/uiThunks';

export interface TreeRefresh {
  /** Refreshes unless a store request is pending or a dialog is open. */
  guardedRefresh: () => void;
  /** Refreshes unconditionally (the reload callback of dialogs). */
  refresh: () => Promise<void>;
}

export function useTreeRefresh(): TreeRefresh {
  const dispatch = useAppDispatch();
  const store = useAppStore();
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

  return { guardedRefresh, refresh };
}
