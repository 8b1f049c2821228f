// Plain actions of the user slice, kept apart so that the async actions can use them without a cycle.
import { createAction } from '@reduxjs/toolkit';
import type { SignInProgress } from './progress';

export const setUser = createAction<string | undefined>('user/setUser');
export const setTokenAndRole = createAction<{ server: string; token: string; role: number }>('user/setTokenAndRole');
/** State part of copyTokenAndRole; the stored token item is copied by the thunk of that name. */
export const copyTokenAndRoleState = createAction<{ source: string; destination: string }>('user/copyTokenAndRole');
export const setSignInProgress = createAction<{ server: string; progress: SignInProgress }>('user/setSignInProgress');
export const setFirstStatusFetch = createAction<boolean>('user/setFirstStatusFetch');
