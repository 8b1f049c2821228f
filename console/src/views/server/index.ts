export { EditServerPropertiesDialog, type EditServerPropertiesDialogProps } from './EditServerPropertiesDialog';
