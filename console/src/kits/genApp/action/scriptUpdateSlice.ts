// The Script Update action's store (slice "resource_action/gen_app", store key `genAppAction`):
// the dialog's form value and choices, the last validation, its warnings, and the streamed update.
// Its field and reducer names are its own (actionStatus, progressEvent, loading), so it is not a
// createKitActionStore slice; it shares that store's sending and busy matchers.
import { createSlice, type PayloadAction, type WithSlice } from '@reduxjs/toolkit';
import { ApiValidationError } from '../../../core/api/errors';
import { statusLineStatus } from '../../../core/api/statusLine';
import { createAppAsyncThunk } from '../../../core/store/appThunk';
import { rootReducer } from '../../../core/store/rootReducer';
import { reportKitFailure } from '../../../operations/kitform/reportKitFailure';
import { pendingUnder, sendKitAction, settledUnder } from '../../../operations/actions/kitActionStore';
import { getActionParameter, validateActionParameters } from '../../../operations/kitform/templateCalls';
import type { OperationStatus, ValidateAllResult } from '../../../operations/kitform/types';
import { isValidAnswer } from '../../../operations/kitform/types';
import { SCRIPT_TYPES, type ScriptType } from '../genAppRules';

export { UPDATE_SCRIPT_ACTION } from './actionName';
import { UPDATE_SCRIPT_ACTION } from './actionName';

export interface ScriptWarning {
  node: string;
  parameter: string;
  title: string;
  message: string;
}

export interface ScriptInformation {
  configured?: string;
  file_type?: string;
  size_readable?: string;
  size_bytes?: number | string;
  modified?: string;
}

export interface ScriptUpdateFormValue {
  server: string;
  tag: string;
  script_type: ScriptType;
  new_script_path: Record<ScriptType, string>;
  update_cluster: 'Yes' | 'No';
}

export interface ScriptUpdateState {
  actionStatus: OperationStatus;
  progressEvent: string;
  loading: boolean;
  /** Pending asynchronous actions under "resource_action"; `loading` while above zero. */
  pending: number;
  warnings: ScriptWarning[];
  formValue: ScriptUpdateFormValue;
  choices: { script_type: ScriptType[]; update_cluster: ('Yes' | 'No')[] };
  validation: { isValid: boolean; message: string; information: { old?: ScriptInformation; new?: ScriptInformation } };
}

const emptyPaths = (): Record<ScriptType, string> => ({ restore: '', remove: '', quickCheck: '', recover: '' });

export const initialScriptUpdateState = (): ScriptUpdateState => ({
  actionStatus: 'INPROGRESS',
  progressEvent: '',
  loading: false,
  pending: 0,
  warnings: [],
  formValue: { server: '', tag: '', script_type: 'restore', new_script_path: emptyPaths(), update_cluster: 'Yes' },
  choices: { script_type: [...SCRIPT_TYPES], update_cluster: ['Yes', 'No'] },
  validation: { isValid: true, message: '', information: {} },
});

const sameWarning = (a: ScriptWarning, b: ScriptWarning) =>
  a.node === b.node && a.parameter === b.parameter && a.title === b.title && a.message === b.message;

function scriptStateOf(state: unknown): ScriptUpdateState {
  return (state as { genAppAction?: ScriptUpdateState }).genAppAction ?? initialScriptUpdateState();
}

export const getNewScriptPathDefault = createAppAsyncThunk(
  'resource_action/getNewScriptPathDefault',
  async ({ server, tag, scriptType }: { server: string; tag: string; scriptType: ScriptType }, { dispatch }) => {
    try {
      const value = await getActionParameter(server, tag, UPDATE_SCRIPT_ACTION, 'new_script_path', 'default', { script_type: scriptType });
      return { scriptType, path: value === undefined || value === null ? '' : String(value) };
    } catch (failure) {
      reportKitFailure(dispatch, 'CommonApiFailed', failure, server);
      throw failure;
    }
  },
);

/** The body of validate-all and of the action itself for the dialog's form value. */
export function scriptUpdateParameters(form: ScriptUpdateFormValue) {
  return { script_type: form.script_type, new_script_path: form.new_script_path[form.script_type], update_cluster: form.update_cluster };
}

export const validateFormValue = createAppAsyncThunk(
  'resource_action/validateFormValue',
  async (_: void, { dispatch, getState, rejectWithValue }) => {
    const form = scriptStateOf(getState()).formValue;
    dispatch(scriptUpdateActions.clearValidationWarning());
    try {
      const answer: ValidateAllResult = await validateActionParameters(form.server, form.tag, UPDATE_SCRIPT_ACTION, {
        server: form.server, tag: form.tag, ...scriptUpdateParameters(form),
      });
      for (const [parameter, result] of Object.entries(answer.parameters ?? {})) {
        if (result?.warning) {
          dispatch(scriptUpdateActions.addValidationWarning({ node: form.server, parameter, title: 'ValidationWarning', message: result.warning }));
        }
      }
      const path = answer.parameters?.new_script_path as { is_valid?: string; value?: unknown; information?: unknown } | undefined;
      const information = path && 'is_valid' in path && 'value' in path && path.information && typeof path.information === 'object'
        && 'old' in path.information && 'new' in path.information
        ? path.information as ScriptUpdateState['validation']['information']
        : {};
      return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', information };
    } catch (failure) {
      reportKitFailure(dispatch, failure instanceof ApiValidationError ? 'ValidationInvalid' : 'FetchValidationApiFailed', failure, form.server);
      return rejectWithValue(undefined);
    }
  },
);

export const executeGenAppAction = createAppAsyncThunk(
  'resource_action/executeGenAppAction',
  async (_: void, { dispatch, getState }) => {
    const form = scriptStateOf(getState()).formValue;
    const request = { server: form.server, tag: form.tag, action: UPDATE_SCRIPT_ACTION, requestBody: scriptUpdateParameters(form) };
    return sendKitAction(dispatch, request, (text) => dispatch(scriptUpdateActions.setProgressEvent(text)));
  },
);

const scriptUpdateSlice = createSlice({
  name: 'resource_action/gen_app',
  reducerPath: 'genAppAction',
  initialState: initialScriptUpdateState(),
  reducers: {
    clearAll: (state) => ({ ...initialScriptUpdateState(), pending: state.pending, loading: state.pending > 0 }),
    setFormValue(state, action: PayloadAction<Partial<Omit<ScriptUpdateFormValue, 'new_script_path'>> & { new_script_path?: Partial<Record<ScriptType, string>> }>) {
      const { new_script_path: paths, ...rest } = action.payload;
      state.formValue = { ...state.formValue, ...rest, new_script_path: { ...state.formValue.new_script_path, ...paths } };
    },
    setProgressEvent(state, action: PayloadAction<string>) {
      state.progressEvent = action.payload;
    },
    setLoading(state, action: PayloadAction<boolean>) {
      state.loading = action.payload;
    },
    addValidationWarning(state, action: PayloadAction<ScriptWarning>) {
      if (!state.warnings.some((w) => sameWarning(w, action.payload))) state.warnings.push(action.payload);
    },
    clearValidationWarning(state) {
      state.warnings = [];
    },
    clearValidationResult(state) {
      state.validation = initialScriptUpdateState().validation;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(getNewScriptPathDefault.fulfilled, (state, action) => {
        state.formValue.new_script_path[action.payload.scriptType] = action.payload.path;
      })
      .addCase(getNewScriptPathDefault.rejected, (state, action) => {
        state.formValue.new_script_path[action.meta.arg.scriptType] = '';
      })
      .addCase(validateFormValue.fulfilled, (state, action) => {
        state.validation = action.payload;
      })
      .addCase(validateFormValue.rejected, (state) => {
        state.validation = { isValid: false, message: '', information: {} };
      })
      .addCase(executeGenAppAction.pending, (state) => {
        state.actionStatus = 'INPROGRESS';
        state.progressEvent = '';
      })
      .addCase(executeGenAppAction.fulfilled, (state, action) => {
        state.progressEvent = action.payload;
        state.actionStatus = statusLineStatus(action.payload);
      })
      .addCase(executeGenAppAction.rejected, (state) => {
        state.actionStatus = 'FAILED';
      })
      .addMatcher(pendingUnder('resource_action'), (state) => {
        state.pending += 1;
        state.loading = true;
      })
      .addMatcher(settledUnder('resource_action'), (state) => {
        state.pending = Math.max(0, state.pending - 1);
        state.loading = state.pending > 0;
      });
  },
});

declare module '../../../core/store/lazySlices' {
  export interface LazyLoadedSlices extends WithSlice<typeof scriptUpdateSlice> {}
}

export const injectedScriptUpdateSlice = scriptUpdateSlice.injectInto(rootReducer);
export const scriptUpdateActions = scriptUpdateSlice.actions;
export const scriptUpdateSelector = (state: unknown): ScriptUpdateState => injectedScriptUpdateSlice.selectSlice(state as never);
