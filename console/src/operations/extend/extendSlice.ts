// The extend wizard's store (slice "extend_ark", store key `extend`): its reducers and how each
// asynchronous action changes it. Injected into the application store when the wizard loads.
import { createSlice, type PayloadAction, type UnknownAction, type WithSlice } from '@reduxjs/toolkit';
import { rootReducer } from '../../core/store/rootReducer';
import { clearCrossErrors, clearFieldErrors, setFieldError, setKitEntry } from '../kitform/extendFormErrors';
import type {
  CrossErrorGroup, FieldErrors, KitExtendFormValue, MessageSource, OperationStatus, ProgressState, SwitchbackType,
} from '../kitform/types';
import { isValidAnswer } from '../kitform/types';
import {
  initialExtendState, setCurrentProgressEvent, type ExtendFormValue, type ExtendState, type OverallError, type ServerAndTag,
} from './extendState';
import {
  extendResource, getPriorityDefault, getUpdatedTargetPriority, preExtendResource, setDefaultKitExtendFormValues,
  updateFieldsKitExtendFormValue, validKitExtendForms, validatePreExtendResourceForm,
  type KitValidationFailure, type OverallFailure, type PreExtendValidationFailure,
} from './extendThunks';

type Form = ExtendFormValue;

/** Files the failure's overall error as the only one, and its message. */
function fileOverall(form: Form, failure: OverallFailure | undefined) {
  if (!failure) return;
  if (failure.cleared) form.tagToOverallError = {};
  if (failure.overall && failure.tag !== undefined) form.tagToOverallError = { [failure.tag]: failure.overall };
  if (failure.errorMessage !== undefined) form.errorMessage = failure.errorMessage;
}

const isExtendAction = (suffix: string) => (action: UnknownAction) =>
  action.type.startsWith('extend_ark/') && action.type.endsWith(suffix);

const extendSlice = createSlice({
  name: 'extend_ark',
  reducerPath: 'extend',
  initialState: initialExtendState(),
  reducers: {
    clearAll: () => initialExtendState(),
    setProgressEvent(state, action: PayloadAction<string>) {
      state.progressEvent = action.payload;
    },
    clearProgressEvent(state) {
      state.progressEvent = '';
      state.preProgressEvent = '';
    },
    setExtendInitResource(state, action: PayloadAction<ServerAndTag>) {
      state.extendFormValue.initResource = action.payload;
    },
    setExtendTemplateResource(state, action: PayloadAction<ServerAndTag>) {
      state.extendFormValue.templateResource = action.payload;
    },
    setExtendTemplateServerChoices(state, action: PayloadAction<string[]>) {
      state.extendFormValue.templateServerChoices = action.payload;
    },
    setExtendTargetServer(state, action: PayloadAction<string>) {
      state.extendFormValue.targetServer = action.payload;
    },
    setExtendExtractedTags(state, action: PayloadAction<Partial<Form['extractedTags']>>) {
      state.extendFormValue.extractedTags = { ...state.extendFormValue.extractedTags, ...action.payload };
    },
    setExtendActionStatus(state, action: PayloadAction<OperationStatus>) {
      state.extendFormValue.actionStatus = action.payload;
    },
    setExtendProgressStatus(state, action: PayloadAction<ProgressState>) {
      state.extendFormValue.progressStatus = action.payload;
    },
    setExtendErrorMessage(state, action: PayloadAction<string | undefined>) {
      if (action.payload === undefined) delete state.extendFormValue.errorMessage;
      else state.extendFormValue.errorMessage = action.payload;
    },
    setExtendSwitchBackType(state, action: PayloadAction<SwitchbackType>) {
      state.extendFormValue.switchBackType = action.payload;
    },
    setExtendTemplatePriority(state, action: PayloadAction<number>) {
      state.extendFormValue.templatePriority = action.payload;
    },
    setExtendTargetPriority(state, action: PayloadAction<number>) {
      state.extendFormValue.targetPriority = action.payload;
    },
    /** Applies changes to one entry, dropping the errors of every changed field. */
    setExtendKitFormValue(state, action: PayloadAction<{ templateTag: string; changes: Partial<KitExtendFormValue> }>) {
      setKitEntry(state.extendFormValue, action.payload.templateTag, action.payload.changes);
    },
    clearExtendKitFormValue(state) {
      state.extendFormValue.tagToKitFormValue = {};
    },
    /** Replaces the errors of each named entry. */
    setExtendKitFormValueErrors(state, action: PayloadAction<Record<string, FieldErrors>>) {
      for (const [tag, errors] of Object.entries(action.payload)) {
        const entry = state.extendFormValue.tagToKitFormValue[tag];
        if (entry) entry.errors = errors;
      }
    },
    setExtendKitFormValueFieldErrors(state, action: PayloadAction<{ templateTag: string; field: string; source: MessageSource }>) {
      setFieldError(state.extendFormValue, action.payload.templateTag, action.payload.field, action.payload.source);
    },
    clearExtendKitFormValueFieldErrors(state, action: PayloadAction<{ templateTag: string; fields: string[] }>) {
      clearFieldErrors(state.extendFormValue, action.payload.templateTag, action.payload.fields);
    },
    setExtendCrossErrorGroups(state, action: PayloadAction<CrossErrorGroup[]>) {
      state.extendFormValue.crossErrorGroups = action.payload;
    },
    clearExtendCrossErrors(state, action: PayloadAction<{ templateTag: string; field: string }>) {
      clearCrossErrors(state.extendFormValue, action.payload.templateTag, action.payload.field);
    },
    /** Sets a wizard-level field's errors; an empty or absent list removes the field. */
    setExtendFormErrors(state, action: PayloadAction<{ field: string; errors?: MessageSource[] }>) {
      const { field, errors } = action.payload;
      if (errors && errors.length > 0) state.extendFormValue.errors[field] = errors;
      else delete state.extendFormValue.errors[field];
    },
    clearExtendError(state) {
      const form = state.extendFormValue;
      delete form.errorMessage;
      form.errors = {};
      for (const entry of Object.values(form.tagToKitFormValue)) entry.errors = {};
      form.crossErrorGroups = [];
      form.tagToOverallError = {};
    },
    setTagToOverallError(state, action: PayloadAction<Record<string, OverallError>>) {
      state.extendFormValue.tagToOverallError = action.payload;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(setCurrentProgressEvent, (state, action) => {
        state.progressEvent = state.preProgressEvent + action.payload;
      })
      .addCase(getPriorityDefault.fulfilled, (state, action) => {
        const form = state.extendFormValue;
        form.defaults = action.payload.defaults;
        form.templatePriority = action.payload.defaults.templatePriority;
        form.targetPriority = action.payload.defaults.targetPriority;
        form.choices = action.payload.choices;
      })
      .addCase(getUpdatedTargetPriority.fulfilled, (state, action) => {
        const form = state.extendFormValue;
        if (form.targetPriority === form.defaults.targetPriority) form.targetPriority = action.payload.targetPriority;
        form.defaults.targetPriority = action.payload.targetPriority;
        form.choices.targetPriority = action.payload.choices;
      })
      .addCase(getPriorityDefault.rejected, (state, action) => {
        fileOverall(state.extendFormValue, action.payload as OverallFailure | undefined);
      })
      .addCase(getUpdatedTargetPriority.rejected, (state, action) => {
        fileOverall(state.extendFormValue, action.payload as OverallFailure | undefined);
      })
      .addCase(validatePreExtendResourceForm.pending, (state) => {
        state.extendFormValue.actionStatus = 'INPROGRESS';
      })
      .addCase(validatePreExtendResourceForm.fulfilled, (state, action) => {
        const form = state.extendFormValue;
        if (isValidAnswer(action.payload.is_valid)) {
          form.actionStatus = 'SUCCESS';
        } else {
          form.actionStatus = 'FAILED';
          form.errorMessage = action.payload.message;
        }
      })
      .addCase(validatePreExtendResourceForm.rejected, (state, action) => {
        const form = state.extendFormValue;
        const failure = action.payload as PreExtendValidationFailure | undefined;
        form.actionStatus = 'FAILED';
        if (failure?.fieldErrors) form.errors = { ...form.errors, ...failure.fieldErrors };
        if (failure?.fieldErrors || (failure?.errorMessage && !failure.overall)) {
          state.progressEvent = '';
          state.preProgressEvent = '';
        }
        fileOverall(form, failure);
      })
      .addCase(preExtendResource.pending, (state) => {
        state.extendFormValue.actionStatus = 'INPROGRESS';
      })
      .addCase(preExtendResource.fulfilled, (state, action) => {
        state.extendFormValue.actionStatus = action.payload.status;
        state.progressEvent = state.preProgressEvent + action.payload.output;
      })
      .addCase(preExtendResource.rejected, (state, action) => {
        state.extendFormValue.actionStatus = 'FAILED';
        fileOverall(state.extendFormValue, action.payload as OverallFailure | undefined);
      })
      .addCase(setDefaultKitExtendFormValues.fulfilled, (state, action) => {
        Object.assign(state.extendFormValue.tagToKitFormValue, action.payload);
      })
      .addCase(setDefaultKitExtendFormValues.rejected, (state, action) => {
        const failure = action.payload as (OverallFailure & { made: Record<string, KitExtendFormValue> }) | undefined;
        if (!failure) return;
        state.extendFormValue.tagToKitFormValue = { ...state.extendFormValue.tagToKitFormValue, ...failure.made };
        fileOverall(state.extendFormValue, failure);
      })
      .addCase(updateFieldsKitExtendFormValue.fulfilled, (state, action) => {
        const form = state.extendFormValue;
        const { templateTag, changes } = action.payload;
        const entry = form.tagToKitFormValue[templateTag];
        if (entry && changes) {
          const { defaults, choices, ...fields } = changes;
          Object.assign(entry, fields);
          entry.defaults = { ...entry.defaults, ...defaults };
          entry.choices = { ...entry.choices, ...choices };
        }
        delete form.tagToOverallError[templateTag];
      })
      .addCase(updateFieldsKitExtendFormValue.rejected, (state, action) => {
        fileOverall(state.extendFormValue, action.payload as OverallFailure | undefined);
      })
      .addCase(validKitExtendForms.rejected, (state, action) => {
        const failure = action.payload as KitValidationFailure | undefined;
        if (failure?.inputErrors && failure.tag) {
          const entry = state.extendFormValue.tagToKitFormValue[failure.tag];
          if (entry) entry.errors = failure.inputErrors;
        }
        fileOverall(state.extendFormValue, failure);
      })
      .addCase(extendResource.pending, (state) => {
        state.extendFormValue.actionStatus = 'INPROGRESS';
      })
      .addCase(extendResource.fulfilled, (state, action) => {
        state.extendFormValue.actionStatus = action.payload.status;
        state.progressEvent = state.preProgressEvent + action.payload.output;
        state.preProgressEvent = state.progressEvent;
      })
      .addCase(extendResource.rejected, (state, action) => {
        state.extendFormValue.actionStatus = 'FAILED';
        fileOverall(state.extendFormValue, action.payload as OverallFailure | undefined);
      })
      .addMatcher(isExtendAction('/pending'), (state) => {
        state.loading = true;
      })
      .addMatcher((action: UnknownAction) => isExtendAction('/fulfilled')(action) || isExtendAction('/rejected')(action), (state) => {
        state.loading = false;
      });
  },
});

declare module '../../core/store/lazySlices' {
  export interface LazyLoadedSlices extends WithSlice<typeof extendSlice> {}
}

export const injectedExtendSlice = extendSlice.injectInto(rootReducer);
export const extendActions = extendSlice.actions;
export const extendSliceReducer = extendSlice.reducer;

export const extendStateSelector = (state: unknown): ExtendState => injectedExtendSlice.selectSlice(state as never);
export const extendFormValueSelector = (state: unknown) => extendStateSelector(state).extendFormValue;
export const extendProgressEventSelector = (state: unknown) => extendStateSelector(state).progressEvent;
