// Readers of the create form store and the wizard's choice of server and kit, for kit forms.
import type { RootState } from '../../core/store/appThunk';
import { createFormStateSelector as ark } from './createFormSlice';

export const createFormValueSelector = (state: RootState) => ark(state).formValue;
export const createChoicesSelector = (state: RootState) => ark(state).choices;
export const createFormChangedSelector = (state: RootState) => ark(state).formChanged;
export const createInitializedSelector = (state: RootState) => ark(state).initialized;
export const createValidatingSelector = (state: RootState) => ark(state).validating > 0;
export const createValidationResultSelector = (state: RootState) => ark(state).validationResult;
export const createWarningsSelector = (state: RootState) => ark(state).warnings;
export const createProgressEventSelector = (state: RootState) => ark(state).progressEvent;
export const createErrorSelector = (state: RootState) => ark(state).error;
export const backFromNextFormSelector = (state: RootState) => ark(state).backFromNextForm;
/** Busy while the cluster store or the create store is loading. */
export const createFormLoadingSelector = (state: RootState) => state.qv.loading > 0 || ark(state).loading > 0;
export const createFormServerSelector = (state: RootState) => state.ui.resourceCreateForm.server ?? '';
export const createFormKitSelector = (state: RootState) => state.ui.resourceCreateForm.recoveryKit;
export const createFormStepSelector = (state: RootState) => state.ui.resourceCreateForm.activeStep;
