// The extend wizard; its store and steps load with the dialog's first opening. Kit extend forms
// import ./kitEntryAccessors directly (it brings the store with it).
export { ExtendResourceDialog, type ExtendResourceDialogProps } from './ExtendResourceDialog';
