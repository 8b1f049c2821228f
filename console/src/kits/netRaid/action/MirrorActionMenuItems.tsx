// The mirror's three entries in a resource's context menu, each enabled by its rule.
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { MenuEntry } from '../../../views/menus/MenuEntry';
import type { KitMenuEntriesProps } from '../../../views/menus/kitActions';
import { MIRROR_ACTIONS, mirrorActionEnabled } from '../mirrorRules';

export function MirrorActionMenuItems({ role, server, tag, allStatus, openAction }: KitMenuEntriesProps) {
  return (
    <>
      {MIRROR_ACTIONS.map((action) => (
        <MenuEntry
          key={action.name}
          id={`${action.id}MenuItem`}
          label={action.label}
          disabled={role !== ROLE_ADMIN || !mirrorActionEnabled(action.name, allStatus, server, tag)}
          onClick={() => openAction(action.name)}
        />
      ))}
    </>
  );
}
