// Readers of the ui slice.
import { createSelector } from '@reduxjs/toolkit';
import type { RootState } from '../store/appThunk';

export const isDialogGlobalOpen = (state: RootState) => state.ui.dialogGlobalOpen > 0;
export const signOutSelector = (state: RootState) => state.ui.signOut;
export const drawerOpenSelector = (state: RootState) => state.ui.drawerOpen;
export const autoRefreshSelector = (state: RootState) => state.ui.autoRefresh;
export const autoRefreshIntervalSelector = (state: RootState) => state.ui.autoRefreshInterval;
export const signInModalsSelector = (state: RootState) => state.ui.signInModals;
export const currentThemeNameSelector = (state: RootState) => state.ui.currentThemeName;
export const customThemesSelector = (state: RootState) => state.ui.customThemes;

/** The last refresh time as a date; the same date until the time changes. */
export const updateTime = createSelector(
  [(state: RootState) => state.ui.updateTime],
  (text) => (text ? new Date(text) : undefined),
);
