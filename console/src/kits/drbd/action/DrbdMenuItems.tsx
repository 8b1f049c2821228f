// The DRBD actions in a resource's context menu, in their fixed order; each needs the
// administrator role and the kit-state rule of its action.
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { MenuEntry } from '../../../views/menus/MenuEntry';
import type { KitMenuEntriesProps } from '../../../views/menus/kitActions';
import { DRBD_ACTION_ORDER, enabledDrbdActions } from '../drbdRules';

export function DrbdMenuItems({ role, server, tag, allStatus, openAction }: KitMenuEntriesProps) {
  const enabled = enabledDrbdActions(allStatus, server, tag);
  return (
    <>
      {DRBD_ACTION_ORDER.map((action) => (
        <MenuEntry
          key={action}
          id={`Drbd${action}MenuItem`}
          label={`Drbd${action}`}
          disabled={role !== ROLE_ADMIN || !enabled[action]}
          onClick={() => openAction(action)}
        />
      ))}
    </>
  );
}
