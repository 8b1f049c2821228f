// Readers of the create form store and the wizard's choice of server and kit, for kit forms.
import type { RootState } from '../../core/store/appThunk';

export const createFormValueSelector = (state: RootState) => state.ark.formValue;
export const createChoicesSelector = (state: RootState) => state.ark.choices;
export const createFormChangedSelector = (state: RootState) => state.ark.formChanged;
export const createInitializedSelector = (state: RootState) => state.ark.initialized;
export const createValidatingSelector = (state: RootState) => state.ark.validating > 0;
export const createValidationResultSelector = (state: RootState) => state.ark.validationResult;
export const createWarningsSelector = (state: RootState) => state.ark.warnings;
export const createProgressEventSelector = (state: RootState) => state.ark.progressEvent;
export const createErrorSelector = (state: RootState) => state.ark.error;
export const backFromNextFormSelector = (state: RootState) => state.ark.backFromNextForm;
/** Busy while the cluster store or the create store is loading. */
export const createFormLoadingSelector = (state: RootState) => state.qv.loading > 0 || state.ark.loading > 0;
export const createFormServerSelector = (state: RootState) => state.ui.resourceCreateForm.server ?? '';
export const createFormKitSelector = (state: RootState) => state.ui.resourceCreateForm.recoveryKit;
export const createFormStepSelector = (state: RootState) => state.ui.resourceCreateForm.activeStep;
