// The create wizard's form store (slice "create_ark", store key `ark`), shared by every kit's
// create form: form value, choices, set-up states, validation, warnings and the create request.
// `loading` counts pending create_ark actions plus explicit set-up loads. The slice injects itself
// into the store when this module first loads.
import { createSlice, type PayloadAction, type UnknownAction, type WithSlice } from '@reduxjs/toolkit';
import { ApiValidationError } from '../../core/api/errors';
import { statusLineStatus } from '../../core/api/statusLine';
import { createResource as postCreateResource } from '../../core/api';
import { clearFormError } from '../../core/notifications/notificationsSlice';
import { createAppAsyncThunk, type RootState } from '../../core/store/appThunk';
import { rootReducer } from '../../core/store/rootReducer';
import { reportKitFailure } from './reportKitFailure';
import { isValidAnswer, type Choices, type CreateValidationResult, type SetUpState } from './types';

export interface ValidationWarning {
  node: string;
  parameter: string;
  title: string;
  message: string;
}

export interface CreateFormState {
  progressEvent: string;
  loading: number;
  validating: number;
  error: boolean;
  warnings: ValidationWarning[];
  formChanged: boolean;
  backFromNextForm: boolean;
  formValue: Record<string, unknown>;
  choices: Choices;
  validationResult: CreateValidationResult;
  initialized: { required: SetUpState; options: SetUpState };
}

export const initialCreateFormState: CreateFormState = {
  progressEvent: '',
  loading: 0,
  validating: 0,
  error: false,
  warnings: [],
  formChanged: false,
  backFromNextForm: false,
  formValue: {},
  choices: {},
  validationResult: { isValid: false, message: '' },
  initialized: { required: 'NOT_INITIALIZED', options: 'NOT_INITIALIZED' },
};

const UNKNOWN_RESULT: CreateValidationResult = { isValid: false, message: 'Unknown error' };

const sameWarning = (a: ValidationWarning, b: ValidationWarning) =>
  a.node === b.node && a.parameter === b.parameter && a.title === b.title && a.message === b.message;

// ---- Asynchronous actions ----

export interface FormAndChoices {
  formValue?: Record<string, unknown>;
  choices?: Choices;
}

export interface DependentUpdateArgument {
  /** The kit's update: asks the node with the signal and returns only the fields and lists it sets. */
  updateFunc: (signal: AbortSignal) => Promise<FormAndChoices>;
  server: string;
  clearErrorFunc?: () => void;
  formName: string;
}

export const asyncUpdateFormAndChoices = createAppAsyncThunk(
  'create_ark/asyncUpdateFormAndChoices',
  async ({ updateFunc, server, clearErrorFunc, formName }: DependentUpdateArgument, { dispatch, signal }) => {
    dispatch(clearFormError(formName));
    clearErrorFunc?.();
    try {
      return await updateFunc(signal);
    } catch (failure) {
      if (!signal.aborted) reportKitFailure(dispatch, 'CommonApiFailed', failure, server, { formName });
      throw failure;
    }
  },
);

export interface ValidationArgument {
  server: string;
  validAPIRequestFunc: () => Promise<CreateValidationResult>;
  application?: string;
  resource?: string;
}

export const validCreateResource = createAppAsyncThunk(
  'create_ark/validCreateResource',
  async ({ server, validAPIRequestFunc }: ValidationArgument, { dispatch, rejectWithValue }) => {
    dispatch(clearValidationWarning());
    try {
      const result = await validAPIRequestFunc();
      for (const [parameter, answer] of Object.entries(result.parameters ?? {})) {
        if (answer?.warning) dispatch(addValidationWarning({ node: server, parameter, title: 'ValidationWarning', message: answer.warning }));
      }
      return result;
    } catch (failure) {
      if (failure instanceof ApiValidationError) {
        reportKitFailure(dispatch, 'ValidationInvalid', failure, server);
        const body = failure.validationResults as Record<string, unknown> | undefined;
        if (body && typeof body === 'object' && 'is_valid' in body) {
          return rejectWithValue({ ...body, isValid: isValidAnswer(body.is_valid), message: String(body.message ?? '') } as CreateValidationResult);
        }
        return rejectWithValue(UNKNOWN_RESULT);
      }
      reportKitFailure(dispatch, 'FetchValidationApiFailed', failure, server);
      return rejectWithValue(UNKNOWN_RESULT);
    }
  },
);

export interface CreateArgument {
  server: string;
  application: string;
  resource: string;
  /** The kit's request fields, without `arkId` and fields the node does not take. */
  createAPIRequestFunc: () => Record<string, unknown>;
}

export const createResource = createAppAsyncThunk(
  'create_ark/createResource',
  async ({ server, application, resource, createAPIRequestFunc }: CreateArgument, { dispatch }) => {
    dispatch(clearValidationWarning());
    const template = { application, resource, ...createAPIRequestFunc() };
    return postCreateResource(server, template, (text) => {
      if (text) dispatch(setProgressEvent(text));
    });
  },
);

// ---- The slice ----

const createFormAction = (outcome: string) => (action: UnknownAction) =>
  action.type.startsWith('create_ark/') && action.type.endsWith(outcome);

const createFormSlice = createSlice({
  name: 'create_ark',
  reducerPath: 'ark',
  initialState: initialCreateFormState,
  reducers: {
    clearAll: () => initialCreateFormState,
    setLoading(state) {
      state.loading += 1;
    },
    unSetLoading(state) {
      state.loading = Math.max(0, state.loading - 1);
    },
    setFormValue(state, action: PayloadAction<Record<string, unknown>>) {
      state.formValue = action.payload;
    },
    clearFormValue(state) {
      state.formValue = {};
    },
    setChoices(state, action: PayloadAction<Choices>) {
      state.choices = action.payload;
    },
    clearChoices(state) {
      state.choices = {};
    },
    setError(state, action: PayloadAction<{ error: boolean }>) {
      state.error = action.payload.error;
    },
    setProgressEvent(state, action: PayloadAction<string>) {
      state.progressEvent = action.payload;
    },
    clearError(state) {
      state.error = false;
    },
    setBackFromNextForm(state, action: PayloadAction<boolean>) {
      state.backFromNextForm = action.payload;
    },
    setInitialized(state, action: PayloadAction<Partial<CreateFormState['initialized']>>) {
      state.initialized = { ...state.initialized, ...action.payload };
    },
    updateFormValueAndChoices(state, action: PayloadAction<FormAndChoices>) {
      state.formValue = { ...state.formValue, ...action.payload.formValue };
      state.choices = { ...state.choices, ...action.payload.choices };
    },
    clearInitialized(state) {
      state.initialized = { required: 'NOT_INITIALIZED', options: 'NOT_INITIALIZED' };
    },
    clearInitializedOptions(state) {
      state.initialized.options = 'NOT_INITIALIZED';
    },
    setFormChanged(state, action: PayloadAction<boolean>) {
      state.formChanged = action.payload;
    },
    addValidationWarning(state, action: PayloadAction<ValidationWarning>) {
      if (!state.warnings.some((w) => sameWarning(w, action.payload))) state.warnings.push(action.payload);
    },
    clearValidationWarning(state) {
      state.warnings = [];
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(asyncUpdateFormAndChoices.fulfilled, (state, action) => {
        state.formValue = { ...state.formValue, ...action.payload.formValue };
        state.choices = { ...state.choices, ...action.payload.choices };
      })
      .addCase(validCreateResource.pending, (state) => {
        state.validating += 1;
      })
      .addCase(validCreateResource.fulfilled, (state, action) => {
        state.validating = Math.max(0, state.validating - 1);
        state.validationResult = action.payload;
      })
      .addCase(validCreateResource.rejected, (state, action) => {
        state.validating = Math.max(0, state.validating - 1);
        state.validationResult = (action.payload as CreateValidationResult | undefined) ?? UNKNOWN_RESULT;
      })
      .addCase(createResource.pending, (state) => {
        state.error = false;
        state.progressEvent = '';
      })
      .addCase(createResource.fulfilled, (state, action) => {
        state.progressEvent = action.payload;
        state.error = statusLineStatus(action.payload) !== 'SUCCESS';
      })
      .addCase(createResource.rejected, (state) => {
        state.error = true;
      })
      // The loading guard: every create_ark request counts while it is pending.
      .addMatcher(createFormAction('/pending'), (state) => {
        state.loading += 1;
      })
      .addMatcher((action: UnknownAction) => createFormAction('/fulfilled')(action) || createFormAction('/rejected')(action), (state) => {
        state.loading = Math.max(0, state.loading - 1);
      });
  },
});

export const createFormActions = createFormSlice.actions;
export const {
  clearAll, setLoading, unSetLoading, setFormValue, clearFormValue, setChoices, clearChoices, setError, setProgressEvent,
  clearError, setBackFromNextForm, setInitialized, updateFormValueAndChoices, clearInitialized, clearInitializedOptions,
  setFormChanged, addValidationWarning, clearValidationWarning,
} = createFormSlice.actions;

declare module '../../core/store/lazySlices' {
  export interface LazyLoadedSlices extends WithSlice<typeof createFormSlice> {}
}

const injectedCreateForm = createFormSlice.injectInto(rootReducer);

/** The create form's state (its initial state until the slice has seen an action). */
export const createFormStateSelector = (state: RootState): CreateFormState => injectedCreateForm.selectSlice(state);
