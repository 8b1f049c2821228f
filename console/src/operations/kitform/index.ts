// The kit form framework: contracts, the create form store and its hooks, extend error
// bookkeeping, field rules, the node calls kit forms make, and shared form pieces.
export * from './types';
export * from './fieldRules';
export * from './accessors';
export * from './templateCalls';
export * from './extendFormErrors';
export { ParamException, isParamException } from './paramException';
export { reportKitFailure, kitFailureNotification, type KitFailureOptions } from './reportKitFailure';
export {
  createFormActions, createFormStateSelector, asyncUpdateFormAndChoices, validCreateResource, createResource, initialCreateFormState,
  type CreateFormState, type ValidationWarning, type FormAndChoices, type DependentUpdateArgument,
} from './createFormSlice';
export { enterFormStep, type FormStep } from './stepSetUp';
export { useDependentFieldUpdater, type UpdateHandle } from './useDependentFieldUpdater';
export { useCommittedText } from './useCommittedText';
export { CreateStepButtons, CREATE_STEP, type CreateStepButtonsProps } from './CreateStepButtons';
export { SwitchbackSelector, type SwitchbackSelectorProps } from './SwitchbackSelector';
export { MessageSourceText, useMessageSourceText } from './MessageSourceText';
