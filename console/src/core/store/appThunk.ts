// Typed async-action factory and the store's state and dispatch types.
import { createAsyncThunk, type ThunkDispatch, type UnknownAction } from '@reduxjs/toolkit';
import type { UserState } from '../auth/userSlice';
import type { NotificationsState } from '../notifications/notificationsSlice';
import type { UiState } from '../shell/uiSlice';
import type { LazyLoadedSlices } from './lazySlices';
import type { QvState } from './qv/qvSlice';

/** The core slices, always there, and the injected ones, there once their feature has loaded. */
export interface RootState extends Partial<LazyLoadedSlices> {
  qv: QvState;
  user: UserState;
  ui: UiState;
  notifications: NotificationsState;
}

export type AppDispatch = ThunkDispatch<RootState, unknown, UnknownAction>;

export const createAppAsyncThunk = createAsyncThunk.withTypes<{ state: RootState; dispatch: AppDispatch }>();
