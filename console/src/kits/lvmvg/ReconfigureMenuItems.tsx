// The volume group's entry in a resource's context menu: administrators only, and only where the
// resource is in service.
import { ROLE_ADMIN } from '../../core/auth/roles';
import { MenuEntry } from '../../views/menus/MenuEntry';
import type { KitMenuEntriesProps } from '../../views/menus/kitActions';
import { RECONFIGURE_ACTION } from './reconfigureStore';

export function ReconfigureMenuItems({ role, server, tag, allStatus, openAction }: KitMenuEntriesProps) {
  const state = allStatus[server]?.resources.find((r) => r.tag === tag)?.state;
  return (
    <MenuEntry
      id="LvmvgReconfigurationMenuItem"
      label="LvmvgReconfiguration"
      disabled={role !== ROLE_ADMIN || state !== 'ISP'}
      onClick={() => openAction(RECONFIGURE_ACTION)}
    />
  );
}
