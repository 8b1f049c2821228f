// The context menu of a server header.
import Divider from '@mui/material/Divider';
import Menu from '@mui/material/Menu';
import type { DisabledFlags } from './entryFlags';
import type { ContextMenuState, DialogName } from './menuState';
import { MenuEntry } from './MenuEntry';

export interface ServerContextMenuProps {
  menu: ContextMenuState;
  disabled: DisabledFlags;
  solo: boolean;
  onClose: () => void;
  onOpenDialog: (name: DialogName) => void;
  onNavigate: (path: string) => void;
}

export function ServerContextMenu({ menu, disabled, solo, onClose, onOpenDialog, onNavigate }: ServerContextMenuProps) {
  const server = menu.server ?? '';
  return (
    <Menu
      id="serverContextMenu"
      open={menu.open && menu.kind === 'server-status'}
      onClose={onClose}
      anchorReference="anchorPosition"
      anchorPosition={{ top: menu.y, left: menu.x }}
      onContextMenu={(event) => {
        // A right click outside the entries (on the invisible backdrop) closes the menu.
        event.preventDefault();
        if (!(event.target as Element).closest('[role="menu"]')) onClose();
      }}
      slotProps={{ list: { dense: true } }}
    >
      <MenuEntry id="ViewLogsMenuItem" label="ViewLogs" onClick={() => onNavigate(`/logs/${server}`)} />
      <Divider />
      <MenuEntry id="CreateResourceMenuItem" label="CreateResource" disabled={disabled.createResource} onClick={() => onOpenDialog('createResource')} />
      <Divider />
      {!solo && [
        <MenuEntry key="create" id="CreateCommunicationPathMenuItem" label="CreateCommunicationPath" disabled={disabled.createCommPath} onClick={() => onOpenDialog('createCommPath')} />,
        <MenuEntry key="delete" id="DeleteCommunicationPathMenuItem" label="DeleteCommunicationPath" disabled={disabled.deleteCommPath} onClick={() => onOpenDialog('deleteCommPath')} />,
        <Divider key="divider" />,
      ]}
      <MenuEntry id="ServerPropertiesMenuItem" label="Properties" disabled={disabled.properties} onClick={() => onNavigate(`/server/properties/${server}`)} />
      {!solo && (
        <MenuEntry id="EditServerPropertiesMenuItem" label="EditProperties" disabled={disabled.editServerProperties} onClick={() => onOpenDialog('editServerProperties')} />
      )}
    </Menu>
  );
}
