// Error and success notifications, the console's one channel for failed and finished requests.
import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import type { ErrorNotification } from '../api/errors';

export interface SuccessNotification {
  name: string;
  node: string;
}

export interface NotificationsState {
  error: ErrorNotification[];
  success: SuccessNotification[];
  formError: Record<string, ErrorNotification[]>;
}

const initialState: NotificationsState = { error: [], success: [], formError: {} };

const sameError = (a: ErrorNotification, b: ErrorNotification) =>
  a.name === b.name && a.message === b.message && a.node === b.node;

const notificationsSlice = createSlice({
  name: 'notifications',
  initialState,
  reducers: {
    addError(state, action: PayloadAction<ErrorNotification>) {
      if (!state.error.some((e) => sameError(e, action.payload))) state.error.push(action.payload);
    },
    addSuccess(state, action: PayloadAction<SuccessNotification>) {
      const { name, node } = action.payload;
      if (!state.success.some((s) => s.name === name && s.node === node)) state.success.push(action.payload);
    },
    clearAll(state) {
      state.error = [];
      state.success = [];
    },
    clearError(state) {
      state.error = [];
    },
    clearSuccess(state) {
      state.success = [];
    },
    addFormError(state, action: PayloadAction<{ form: string; error: ErrorNotification }>) {
      const { form, error } = action.payload;
      const list = state.formError[form] ?? [];
      if (!list.some((e) => sameError(e, error))) state.formError[form] = [...list, error];
    },
    clearFormError(state, action: PayloadAction<string | undefined>) {
      if (action.payload === undefined) state.formError = {};
      else delete state.formError[action.payload];
    },
    clearAllFormError(state) {
      state.formError = {};
    },
  },
});

export const {
  addError, addSuccess, clearAll, clearError, clearSuccess, addFormError, clearFormError, clearAllFormError,
} = notificationsSlice.actions;
export const notificationsReducer = notificationsSlice.reducer;

type WithNotifications = { notifications: NotificationsState };
export const errorSelector = (state: WithNotifications) => state.notifications.error;
export const successSelector = (state: WithNotifications) => state.notifications.success;
export const formErrorSelector = (state: WithNotifications) => state.notifications.formError;
