// Resource actions: the In Service / Out of Service dialog, the shared operation dialog frame,
// the progress box of streamed output and the kit action store helper.
export { InOutServiceDialog, type InOutServiceDialogProps } from './inOutService/InOutServiceDialog';
export { OperationDialog, stepContentId, lastStepMark, type OperationStep, type OperationDialogProps } from './OperationDialog';
export { ProgressBox, ProgressOutput } from './ProgressBox';
export { progressLines, END_MARKER } from './progressLines';
export { useResetAfterClose, DIALOG_RESET_DELAY_MS } from './useResetAfterClose';
export { FormRow } from './FormRow';
export { MultipleRootWarnings } from './inOutService/ConfirmStep';
export { SelectedChips } from './inOutService/SelectStep';
export * from './inOutService/selection';
export { createKitActionStore, initialKitActionState, type KitActionState, type KitActionRequest } from './kitActionStore';
