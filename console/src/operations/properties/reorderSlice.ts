// The reorder priorities store (slice "properties_ark", store key `properties`): the rows as
// edited and as opened, the progress of the request and its streamed output.
import { createSlice, type PayloadAction, type WithSlice } from '@reduxjs/toolkit';
import * as api from '../../core/api';
import { failureMessage } from '../../core/api/errors';
import { statusLineStatus, type OperationStatus } from '../../core/api/statusLine';
import { createAppAsyncThunk, type RootState } from '../../core/store/appThunk';
import { rootReducer } from '../../core/store/rootReducer';
import type { ProgressState } from '../kitform/types';
import type { PriorityRow } from './reorderRows';

export interface ReorderState {
  propertiesFormValue: {
    actionStatus: OperationStatus;
    progressStatus: ProgressState;
    inputValues: PriorityRow[];
    originalValues: PriorityRow[];
  };
  preProgressEvent: string;
  progressEvent: string;
  executable: boolean;
}

export const initialReorderState = (): ReorderState => ({
  propertiesFormValue: { actionStatus: 'INPROGRESS', progressStatus: 'PRE_EXECUTION', inputValues: [], originalValues: [] },
  preProgressEvent: '',
  progressEvent: '',
  executable: false,
});

export interface ReorderRequest {
  server: string;
  tag: string;
  requestBody: { priorities: Record<string, number> };
}

/**
 * Sends the new priorities; the node's output streams into the store. A refused request has no
 * output, so the node's message takes its place: the dialog then shows why nothing changed.
 */
export const reorderProperties = createAppAsyncThunk(
  'reorder_properties_ark/reorderProperties',
  async ({ server, tag, requestBody }: ReorderRequest, { dispatch, rejectWithValue }) => {
    try {
      return await api.reorderPriorities(server, api.encodeTag(tag), requestBody, (text) => dispatch(reorderActions.setCurrentProgressEvent(text)));
    } catch (failure) {
      return rejectWithValue(failureMessage(failure));
    }
  },
);

const reorderSlice = createSlice({
  name: 'properties_ark',
  reducerPath: 'properties',
  initialState: initialReorderState,
  reducers: {
    clearAll: () => initialReorderState(),
    setPropertiesProgressStatus(state, action: PayloadAction<ProgressState>) {
      state.propertiesFormValue.progressStatus = action.payload;
    },
    setPropertiesInputValues(state, action: PayloadAction<PriorityRow[]>) {
      state.propertiesFormValue.inputValues = action.payload;
    },
    setPropertiesOriginalValues(state, action: PayloadAction<PriorityRow[]>) {
      state.propertiesFormValue.originalValues = action.payload;
    },
    clearProgressEvent(state) {
      state.preProgressEvent = '';
      state.progressEvent = '';
    },
    /** The running request's text so far, after what was kept. */
    setCurrentProgressEvent(state, action: PayloadAction<string>) {
      state.progressEvent = state.preProgressEvent + action.payload;
    },
    setExecutable(state, action: PayloadAction<boolean>) {
      state.executable = action.payload;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(reorderProperties.pending, (state) => {
        state.propertiesFormValue.actionStatus = 'INPROGRESS';
      })
      .addCase(reorderProperties.fulfilled, (state, action) => {
        state.progressEvent = state.preProgressEvent + action.payload;
        state.propertiesFormValue.actionStatus = statusLineStatus(action.payload);
        state.preProgressEvent = state.progressEvent;
      })
      .addCase(reorderProperties.rejected, (state, action) => {
        const reason = typeof action.payload === 'string' ? action.payload : action.error.message ?? '';
        if (reason && !state.progressEvent.includes(reason)) {
          state.progressEvent += `${state.progressEvent && !state.progressEvent.endsWith('\n') ? '\n' : ''}${reason}\n`;
        }
        state.propertiesFormValue.actionStatus = 'FAILED';
        state.preProgressEvent = state.progressEvent;
      });
  },
});

declare module '../../core/store/lazySlices' {
  export interface LazyLoadedSlices extends WithSlice<typeof reorderSlice> {}
}

export const injectedReorderSlice = reorderSlice.injectInto(rootReducer);
export const reorderActions = reorderSlice.actions;

export const reorderSelector = (state: RootState) => injectedReorderSlice.selectSlice(state);
export const reorderProgressEventSelector = (state: RootState) => reorderSelector(state).progressEvent;
