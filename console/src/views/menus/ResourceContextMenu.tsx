// The context menu of a resource cell and of a row's first cell; resource cells end with the
// kit's own action entries.
import Divider from '@mui/material/Divider';
import Menu from '@mui/material/Menu';
import type { StatusRecord } from '../../core/api/types';
import type { DisabledFlags } from './entryFlags';
import { kitActionSupport } from './kitActions';
import type { ContextMenuState, DialogName } from './menuState';
import { MenuEntry } from './MenuEntry';

export interface ResourceContextMenuProps {
  menu: ContextMenuState;
  disabled: DisabledFlags;
  solo: boolean;
  role: number | undefined;
  allStatus: Record<string, StatusRecord>;
  /** The server whose properties page the entry opens (from a row: the first holder). */
  propertiesServer?: string;
  /** Whether the resource is usable, which kit entries require. */
  usable: boolean;
  onClose: () => void;
  onOpenDialog: (name: DialogName) => void;
  onNavigate: (path: string) => void;
  onKitAction: (type: string) => void;
}

export function ResourceContextMenu({
  menu, disabled, solo, role, allStatus, propertiesServer, usable, onClose, onOpenDialog, onNavigate, onKitAction,
}: ResourceContextMenuProps) {
  const onRow = menu.kind === 'global-resource-status';
  const open = menu.open && (onRow || menu.kind === 'resource-status');
  const tag = menu.tag ?? '';
  const server = menu.server ?? '';
  const resource = allStatus[server]?.resources.find((r) => r.tag === tag);
  const KitEntries = !onRow && usable && resource
    ? kitActionSupport(resource.application ?? '', resource.resource ?? '').MenuEntries
    : undefined;
  const entry = (id: string, label: string, flag: keyof DisabledFlags, dialog: DialogName, help?: string) => (
    <MenuEntry key={id} id={id} label={label} disabled={disabled[flag]} onClick={() => onOpenDialog(dialog)} disabledHelp={help} />
  );

  return (
    <Menu
      id={onRow ? 'globalResourceContextMenu' : 'resourceContextMenu'}
      open={open}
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
      {entry('InServiceMenuItem', 'InService', 'inService', 'inService')}
      {entry('OutOfServiceMenuItem', 'OutOfService', 'outOfService', 'outOfService')}
      <Divider />
      {!solo && [
        entry('ExtendMenuItem', 'Extend', 'extendResource', 'extendResource',
          onRow ? 'ExtendGlobalContextMenuTooltip' : 'ExtendResourceContextMenuTooltip'),
        entry('UnextendMenuItem', 'Unextend', 'unextendResource', 'unextendResource'),
        <Divider key="extendDivider" />,
      ]}
      {entry('CreateDependencyMenuItem', 'CreateDependency', 'createDependency', 'createDependency')}
      {entry('DeleteDependencyMenuItem', 'DeleteDependency', 'deleteDependency', 'deleteDependency')}
      <Divider />
      {entry('DeleteResourceMenuItem', 'DeleteResource', 'deleteResource', 'deleteResource')}
      <Divider />
      <MenuEntry
        id="ResourcePropertiesMenuItem"
        label="Properties"
        disabled={disabled.properties}
        onClick={() => onNavigate(`/resource/properties/${propertiesServer ?? server}/${encodeURIComponent(tag)}`)}
      />
      {entry('ResourceEditPropertiesMenuItem', 'EditProperties', 'editProperties', 'editProperties')}
      {KitEntries && [
        <Divider key="kitDivider" />,
        <KitEntries key="kitEntries" role={role} server={server} tag={tag} allStatus={allStatus} openAction={onKitAction} />,
      ]}
    </Menu>
  );
}
