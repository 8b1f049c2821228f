export { EditServerPropertiesDialog, type EditServerPropertiesDialogProps } from './EditServerPropertiesDialog';
export { ServerPropertiesPage } from './ServerPropertiesPage';
export { SignInStatusPage } from './SignInStatusPage';
export { useSelectedServer, useAuthenticatedServers } from './useSelectedServer';
