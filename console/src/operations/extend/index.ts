// The extend wizard; its store and steps load with the dialog's first opening.
export { ExtendResourceDialog, type ExtendResourceDialogProps } from './ExtendResourceDialog';
