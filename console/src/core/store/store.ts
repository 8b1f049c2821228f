// The application store, wired to the request layer's session hooks.
import { configureStore } from '@reduxjs/toolkit';
import { setAutoFreeze } from 'immer';
import { installSessionHooks } from '../api/session';
import { expireTokenAndRole } from '../auth/sessionThunks';
import { setSignInProgress } from '../auth/userActions';
import { appReducer } from './rootReducer';
import { signOutGuard } from './signOutGuard';

// Updates freeze the state during development and in the tests, so that a write to it fails there.
// The built console skips that walk: on a large cluster each server's status is tens of thousands
// of objects. (Immer still looks through a new value for drafts unless it is frozen, so the status
// channel freezes each status record itself, one object deep.)
setAutoFreeze(import.meta.env.DEV);

export function createAppStore() {
  const store = configureStore({
    reducer: appReducer,
    middleware: (getDefault) => getDefault({ serializableCheck: false, immutableCheck: false }).concat(signOutGuard),
  });
  installSessionHooks({
    credentials: () => store.getState().user.credentials,
    onRefused: (node) => {
      store.dispatch(setSignInProgress({ server: node, progress: 'AuthFailed' }));
      void store.dispatch(expireTokenAndRole(node));
    },
    onUnreachable: (node) => {
      store.dispatch(setSignInProgress({ server: node, progress: 'ConnectionError' }));
    },
  });
  return store;
}

export type AppStore = ReturnType<typeof createAppStore>;
