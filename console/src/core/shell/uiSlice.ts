// Page, dialog and settings state shared by the shell and the pages.
import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import {
  fetchAutoRefresh, fetchAutoRefreshInterval, fetchCommpathLocalAvailableIps, fetchCommpathRemoteAvailableIps,
  fetchCurrentTheme, fetchCustomThemes, saveAutoRefresh, saveAutoRefreshInterval, saveCurrentTheme, saveCustomThemes,
} from './uiThunks';
import type { CustomThemes } from './themes/themeTypes';

export type ResourceSort = 'NoSort' | 'Ascending' | 'Descending';
export type DisplayNameType = 'Tag' | 'ID';

export interface PropertiesModalOpen {
  editProperties: boolean;
  reorderEquivs: boolean;
  resourceAction: boolean;
  resourceActionType?: string;
}

export interface ResourceCreateForm {
  activeStep: number;
  openCancel: boolean;
  server?: string;
  recoveryKit: { application?: string; resource?: string; kit_name?: string };
}

export interface CommPathCreateForm {
  formValue: { localServer: string; localIPAddress: string; remoteServer: string; remoteIPAddress: string; priority: string };
  remoteServerList: string[];
  localAvailableIps: string[];
  remoteAvailableIps: string[];
}

export interface DependencyForm {
  formValue: { server: string; parentResourceTag: string; childResourceTag: string };
  choices: { parentResourceTags: string[]; childResourceTags: string[] };
}

export interface UnextendForm {
  formValue: { server: string; resourceTag: string };
}

export interface UiState {
  signOut: boolean;
  currentThemeName?: string;
  customThemes: CustomThemes;
  autoRefresh: boolean;
  autoRefreshInterval: number;
  updateTime?: string;
  drawerOpen: boolean;
  headerMenuOpen: boolean;
  headerSettingsOpen: boolean;
  dialogGlobalOpen: number;
  signInModals: Record<string, boolean>;
  // Held here for the pages that own them.
  resourceHidden: Record<number, Record<string, boolean>>;
  resourceSort: ResourceSort;
  storedSelectedServer: string;
  displayNameType: DisplayNameType;
  isAnyServerDragging: boolean;
  currentProperty?: unknown;
  propertiesModalOpen: PropertiesModalOpen;
  actionStepServerList: string[];
  actionStepSelectedResource?: unknown;
  actionStepSelectedResources: unknown[];
  unextendMultipleRoots: boolean;
  actionStepNoResourceError: boolean;
  deleteResourceTagsList: string[];
  resourceCreateForm: ResourceCreateForm;
  resourceExtend: { expanded: Record<string, boolean> };
  commPathCreateForm: CommPathCreateForm;
  unextendForm: UnextendForm;
  dependencyCreateForm: DependencyForm;
  dependencyDeleteForm: DependencyForm;
}

export const DEFAULT_AUTO_REFRESH_INTERVAL = 15;

const emptyDependencyForm = (): DependencyForm => ({
  formValue: { server: '', parentResourceTag: '', childResourceTag: '' },
  choices: { parentResourceTags: [], childResourceTags: [] },
});
const emptyResourceCreateForm = (): ResourceCreateForm => ({ activeStep: 0, openCancel: false, recoveryKit: {} });
const emptyCommPathCreateForm = (): CommPathCreateForm => ({
  formValue: { localServer: '', localIPAddress: '', remoteServer: '', remoteIPAddress: '', priority: '' },
  remoteServerList: [],
  localAvailableIps: [],
  remoteAvailableIps: [],
});
const emptyUnextendForm = (): UnextendForm => ({ formValue: { server: '', resourceTag: '' } });

export const initialUiState: UiState = {
  signOut: false,
  customThemes: {},
  autoRefresh: false,
  autoRefreshInterval: DEFAULT_AUTO_REFRESH_INTERVAL,
  drawerOpen: true,
  headerMenuOpen: false,
  headerSettingsOpen: false,
  dialogGlobalOpen: 0,
  signInModals: {},
  resourceHidden: {},
  resourceSort: 'NoSort',
  storedSelectedServer: '',
  displayNameType: 'Tag',
  isAnyServerDragging: false,
  propertiesModalOpen: { editProperties: false, reorderEquivs: false, resourceAction: false },
  actionStepServerList: [],
  actionStepSelectedResources: [],
  unextendMultipleRoots: false,
  actionStepNoResourceError: false,
  deleteResourceTagsList: [],
  resourceCreateForm: emptyResourceCreateForm(),
  resourceExtend: { expanded: { allResources: true } },
  commPathCreateForm: emptyCommPathCreateForm(),
  unextendForm: emptyUnextendForm(),
  dependencyCreateForm: emptyDependencyForm(),
  dependencyDeleteForm: emptyDependencyForm(),
};

const uiSlice = createSlice({
  name: 'ui',
  initialState: initialUiState,
  reducers: {
    setSignOut(state, action: PayloadAction<boolean>) {
      state.signOut = action.payload;
    },
    refreshUpdateTime(state) {
      state.updateTime = new Date().toISOString();
    },
    setDrawerOpen(state, action: PayloadAction<boolean>) {
      state.drawerOpen = action.payload;
    },
    setHeaderMenuOpen(state, action: PayloadAction<boolean>) {
      state.headerMenuOpen = action.payload;
    },
    setHeaderSettingsOpen(state, action: PayloadAction<boolean>) {
      state.headerSettingsOpen = action.payload;
    },
    incrementDialogGlobalOpen(state) {
      state.dialogGlobalOpen += 1;
    },
    decrementDialogGlobalOpen(state) {
      state.dialogGlobalOpen = Math.max(0, state.dialogGlobalOpen - 1);
    },
    setSignInModals(state, action: PayloadAction<Record<string, boolean>>) {
      state.signInModals = action.payload;
    },
    setSignInModalOpen(state, action: PayloadAction<{ server: string; open: boolean }>) {
      state.signInModals[action.payload.server] = action.payload.open;
    },
    setHidden(state, action: PayloadAction<{ row: number; tag: string; hidden: boolean }>) {
      const { row, tag, hidden } = action.payload;
      state.resourceHidden[row] = { [tag]: hidden };
    },
    setResourceSort(state, action: PayloadAction<ResourceSort>) {
      state.resourceSort = action.payload;
    },
    setStoredSelectedServer(state, action: PayloadAction<string>) {
      state.storedSelectedServer = action.payload;
    },
    setDisplayNameType(state, action: PayloadAction<DisplayNameType>) {
      state.displayNameType = action.payload;
    },
    setIsAnyServerDragging(state, action: PayloadAction<boolean>) {
      state.isAnyServerDragging = action.payload;
    },
    setCurrentProperty(state, action: PayloadAction<unknown>) {
      state.currentProperty = action.payload;
    },
    setPropertiesModalOpen(state, action: PayloadAction<Partial<PropertiesModalOpen>>) {
      state.propertiesModalOpen = { ...state.propertiesModalOpen, ...action.payload };
    },
    setActionStepServerList(state, action: PayloadAction<string[]>) {
      state.actionStepServerList = action.payload;
    },
    setActionStepSelectedResource(state, action: PayloadAction<unknown>) {
      state.actionStepSelectedResource = action.payload;
    },
    setActionStepSelectedResources(state, action: PayloadAction<unknown[]>) {
      state.actionStepSelectedResources = action.payload;
    },
    setUnextendMultipleRoots(state, action: PayloadAction<boolean>) {
      state.unextendMultipleRoots = action.payload;
    },
    setActionStepNoResourceError(state, action: PayloadAction<boolean>) {
      state.actionStepNoResourceError = action.payload;
    },
    setDeleteResourceTagsList(state, action: PayloadAction<string[]>) {
      state.deleteResourceTagsList = action.payload;
    },
    setResourceCreateForm(state, action: PayloadAction<Partial<ResourceCreateForm>>) {
      state.resourceCreateForm = { ...state.resourceCreateForm, ...action.payload };
    },
    clearResourceCreateForm(state) {
      state.resourceCreateForm = emptyResourceCreateForm();
    },
    setResourceExtendExpanded(state, action: PayloadAction<Record<string, boolean>>) {
      state.resourceExtend.expanded = action.payload;
    },
    setCommPathCreateForm(state, action: PayloadAction<Partial<CommPathCreateForm>>) {
      state.commPathCreateForm = { ...state.commPathCreateForm, ...action.payload };
    },
    setCommPathCreateFormValue(state, action: PayloadAction<Partial<CommPathCreateForm['formValue']>>) {
      state.commPathCreateForm.formValue = { ...state.commPathCreateForm.formValue, ...action.payload };
    },
    clearCommPathCreateForm(state) {
      state.commPathCreateForm = emptyCommPathCreateForm();
    },
    setUnextendFormValue(state, action: PayloadAction<Partial<UnextendForm['formValue']>>) {
      state.unextendForm.formValue = { ...state.unextendForm.formValue, ...action.payload };
    },
    clearUnextendForm(state) {
      state.unextendForm = emptyUnextendForm();
    },
    setDependencyCreateForm(state, action: PayloadAction<Partial<DependencyForm>>) {
      state.dependencyCreateForm = { ...state.dependencyCreateForm, ...action.payload };
    },
    clearDependencyCreateForm(state) {
      state.dependencyCreateForm = emptyDependencyForm();
    },
    setDependencyDeleteForm(state, action: PayloadAction<Partial<DependencyForm>>) {
      state.dependencyDeleteForm = { ...state.dependencyDeleteForm, ...action.payload };
    },
    clearDependencyDeleteForm(state) {
      state.dependencyDeleteForm = emptyDependencyForm();
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(fetchCurrentTheme.fulfilled, (state, action) => {
        state.currentThemeName = action.payload;
      })
      .addCase(saveCurrentTheme.fulfilled, (state, action) => {
        state.currentThemeName = action.payload;
      })
      .addCase(fetchCustomThemes.fulfilled, (state, action) => {
        state.customThemes = action.payload;
      })
      .addCase(saveCustomThemes.fulfilled, (state, action) => {
        state.customThemes = action.payload;
      })
      .addCase(fetchAutoRefresh.fulfilled, (state, action) => {
        state.autoRefresh = action.payload;
      })
      .addCase(saveAutoRefresh.fulfilled, (state, action) => {
        state.autoRefresh = action.payload;
      })
      .addCase(fetchAutoRefreshInterval.fulfilled, (state, action) => {
        state.autoRefreshInterval = action.payload;
      })
      .addCase(saveAutoRefreshInterval.fulfilled, (state, action) => {
        state.autoRefreshInterval = action.payload;
      })
      .addCase(fetchCommpathLocalAvailableIps.fulfilled, (state, action) => {
        state.commPathCreateForm.localAvailableIps = action.payload;
      })
      .addCase(fetchCommpathRemoteAvailableIps.fulfilled, (state, action) => {
        state.commPathCreateForm.remoteAvailableIps = action.payload;
      });
  },
});

export const uiActions = uiSlice.actions;
export const {
  setSignOut, refreshUpdateTime, setDrawerOpen, setHeaderMenuOpen, setHeaderSettingsOpen,
  incrementDialogGlobalOpen, decrementDialogGlobalOpen, setSignInModals, setSignInModalOpen, setHidden,
  setStoredSelectedServer,
} = uiSlice.actions;
export const uiReducer = uiSlice.reducer;
