// The generic application's entry in a resource's context menu.
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { MenuEntry } from '../../../views/menus/MenuEntry';
import type { KitMenuEntriesProps } from '../../../views/menus/kitActions';
import { UPDATE_SCRIPT_ACTION } from './actionName';

export function ScriptUpdateMenuItems({ role, openAction }: KitMenuEntriesProps) {
  return (
    <MenuEntry
      id="GenAppUpdateActionScriptMenuItem"
      label="GenApp_UpdateActionScriptMenu"
      disabled={role !== ROLE_ADMIN}
      onClick={() => openAction(UPDATE_SCRIPT_ACTION)}
    />
  );
}
