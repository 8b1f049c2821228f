// The whole state tree: the core slices, the slices features inject as their code loads, and the
// sign-out reset.
import { combineSlices, type UnknownAction } from '@reduxjs/toolkit';
import { userReducer } from '../auth/userSlice';
import { notificationsReducer } from '../notifications/notificationsSlice';
import { uiReducer } from '../shell/uiSlice';
import type { RootState } from './appThunk';
import type { LazyLoadedSlices } from './lazySlices';
import { qvReducer } from './qv/qvSlice';

export const INITIALIZE = 'INITIALIZE';

/** Resets every slice; the ui slice keeps the sign-out flag and the themes. */
export const initializeStore = () => ({ type: INITIALIZE });

/** Features inject their slices here: `someSlice.injectInto(rootReducer)`. */
export const rootReducer = combineSlices({
  qv: qvReducer,
  user: userReducer,
  ui: uiReducer,
  notifications: notificationsReducer,
}).withLazyLoadedSlices<LazyLoadedSlices>();

/** The store's reducer: the root reducer with the reset of every slice injected so far. */
export function appReducer(state: RootState | undefined, action: UnknownAction): RootState {
  if (action.type !== INITIALIZE || !state) return rootReducer(state, action);
  const fresh = rootReducer(undefined, action);
  const { signOut, currentThemeName, customThemes } = state.ui;
  return { ...fresh, ui: { ...fresh.ui, signOut, currentThemeName, customThemes } };
}
