// Edit properties and reorder priorities: their stores and dialogs.
export { EditPropertiesDialog, type EditPropertiesDialogProps } from './EditPropertiesDialog';
export { ReorderPrioritiesDialog, type ReorderPrioritiesDialogProps } from './ReorderPrioritiesDialog';
export type { PriorityRow } from './reorderRows';
export {
  editPropertiesActions, editPropertiesSelector, editPropertiesFormValueSelector, editPropertiesLoadingSelector,
  initialEditPropertiesState, type EditPropertiesState,
} from './editPropertiesSlice';
export { reorderActions, reorderSelector, reorderProperties } from './reorderSlice';
export * from './editPropertiesThunks';
