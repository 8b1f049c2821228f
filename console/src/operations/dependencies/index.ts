// Create and Delete Dependency: the dialog and the parent and child choice rules.
export { DependencyDialog, type DependencyDialogProps } from './DependencyDialog';
export * from './choices';
