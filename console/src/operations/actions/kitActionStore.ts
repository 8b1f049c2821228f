// The store pattern of a kit's action dialog: status, streamed output, a busy count of the
// pending actions under the slice's prefix, the dialog's form value, choices and warnings, and an
// execute action that sends the kit action and reads success from the status line.
import { createSlice, type Dispatch, type PayloadAction, type UnknownAction } from '@reduxjs/toolkit';
import { postResourceOperation } from '../../core/api';
import { statusLineStatus, type OperationStatus } from '../../core/api/statusLine';
import { createAppAsyncThunk } from '../../core/store/appThunk';
import { reportKitFailure } from '../kitform/reportKitFailure';

export interface KitActionState {
  status: OperationStatus;
  output: string;
  busy: number;
  formValue: Record<string, unknown>;
  choices: Record<string, unknown[]>;
  warnings: string[];
}

export const initialKitActionState = (): KitActionState => ({
  status: 'INPROGRESS', output: '', busy: 0, formValue: {}, choices: {}, warnings: [],
});

export interface KitActionRequest {
  server: string;
  tag: string;
  /** The action name as the node knows it. */
  action: string;
  requestBody?: Record<string, unknown>;
}

/** Sends a kit action, handing each streamed text to `onOutput`; a failure is reported and rethrown. */
export async function sendKitAction(dispatch: Dispatch, request: KitActionRequest, onOutput: (text: string) => void): Promise<string> {
  try {
    return await postResourceOperation(request.server, request.tag, 'action', request.requestBody ?? {}, request.action, (text) => {
      if (text) onOutput(text);
    });
  } catch (failure) {
    reportKitFailure(dispatch, 'CommonApiFailed', failure, request.server);
    throw failure;
  }
}

/** Matches the pending, or the settled (fulfilled or rejected), asynchronous actions under `prefix`. */
export const pendingUnder = (prefix: string) => (action: UnknownAction) =>
  action.type.startsWith(prefix) && action.type.endsWith('/pending');
export const settledUnder = (prefix: string) => (action: UnknownAction) =>
  action.type.startsWith(prefix) && (action.type.endsWith('/fulfilled') || action.type.endsWith('/rejected'));

/**
 * Builds one kit action store. `name` is the slice name ("resource_action/gen_app");
 * `busyPrefix` the prefix whose pending actions mark it busy (defaults to the name; the two
 * `resource_action` slices share "resource_action"); `executeName` the execute action's own name
 * where the kit gives one ("executeMirrorAction").
 */
export function createKitActionStore(name: string, busyPrefix: string = name, executeName = 'executeAction') {
  const executeAction = createAppAsyncThunk(`${name}/${executeName}`, (request: KitActionRequest, { dispatch }) =>
    sendKitAction(dispatch, request, (text) => dispatch(slice.actions.setOutput(text))));

  const slice = createSlice({
    name,
    initialState: initialKitActionState(),
    reducers: {
      reset: (state) => ({ ...initialKitActionState(), busy: state.busy }),
      setOutput(state, action: PayloadAction<string>) {
        state.output = action.payload;
      },
      setStatus(state, action: PayloadAction<OperationStatus>) {
        state.status = action.payload;
      },
      setFormValue(state, action: PayloadAction<Record<string, unknown>>) {
        state.formValue = action.payload;
      },
      updateFormValue(state, action: PayloadAction<Record<string, unknown>>) {
        state.formValue = { ...state.formValue, ...action.payload };
      },
      setChoices(state, action: PayloadAction<Record<string, unknown[]>>) {
        state.choices = { ...state.choices, ...action.payload };
      },
      setWarnings(state, action: PayloadAction<string[]>) {
        state.warnings = action.payload;
      },
    },
    extraReducers: (builder) => {
      builder
        .addCase(executeAction.pending, (state) => {
          state.status = 'INPROGRESS';
          state.output = '';
        })
        .addCase(executeAction.fulfilled, (state, action) => {
          state.output = action.payload;
          state.status = statusLineStatus(action.payload);
        })
        .addCase(executeAction.rejected, (state) => {
          state.status = 'FAILED';
        })
        .addMatcher(pendingUnder(`${busyPrefix}/`), (state) => {
          state.busy += 1;
        })
        .addMatcher(settledUnder(`${busyPrefix}/`), (state) => {
          state.busy = Math.max(0, state.busy - 1);
        });
    },
  });

  return { slice, reducer: slice.reducer, actions: slice.actions, executeAction };
}
