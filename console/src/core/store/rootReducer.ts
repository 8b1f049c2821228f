// The whole state tree with its reset and the create-form loading guard.
import { combineReducers, type UnknownAction } from '@reduxjs/toolkit';
import type { RootState } from './appThunk';
import { setCreateFormLoading } from './laterSlices';
import { sliceReducers } from './reducers';

export const INITIALIZE = 'INITIALIZE';

/** Resets every slice; the ui slice keeps the sign-out flag and the themes. */
export const initializeStore = () => ({ type: INITIALIZE });

const combined = combineReducers(sliceReducers);

export function rootReducer(state: RootState | undefined, action: UnknownAction): RootState {
  if (action.type === INITIALIZE) {
    const fresh = combined(undefined, action) as RootState;
    if (!state) return fresh;
    const { signOut, currentThemeName, customThemes } = state.ui;
    return { ...fresh, ui: { ...fresh.ui, signOut, currentThemeName, customThemes } };
  }
  let next = combined(state, action) as RootState;
  if (action.type.startsWith('create_ark/')) {
    if (action.type.endsWith('/pending')) next = { ...next, ark: setCreateFormLoading(next.ark, true) };
    else if (action.type.endsWith('/fulfilled') || action.type.endsWith('/rejected')) {
      next = { ...next, ark: setCreateFormLoading(next.ark, false) };
    }
  }
  return next;
}
