// Unextend and Delete Resource: the dialog and the rules of what each offers.
export { RemovalDialog, type RemovalDialogProps } from './RemovalDialog';
export * from './choices';
