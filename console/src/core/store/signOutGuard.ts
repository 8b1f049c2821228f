// While signing out, only the reset, the flag's own setter and the sign-out outcomes pass.
import type { Middleware, UnknownAction } from '@reduxjs/toolkit';
import type { RootState } from './appThunk';

const PASSING_PREFIXES = ['INITIALIZE', 'ui/setSignOut', 'user/signOut/'];

export const signOutGuard: Middleware<object, RootState> = (api) => (next) => (action) => {
  const type = (action as UnknownAction).type;
  if (api.getState().ui.signOut && !(typeof type === 'string' && PASSING_PREFIXES.some((p) => type.startsWith(p)))) {
    return action;
  }
  return next(action);
};
