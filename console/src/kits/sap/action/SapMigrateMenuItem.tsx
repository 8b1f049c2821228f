// The SAP entry of a resource's context menu: "Migrate Instance", for an administrator, on an
// instance in service.
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { MenuEntry } from '../../../views/menus/MenuEntry';
import type { KitMenuEntriesProps } from '../../../views/menus/kitActions';
import { SAP_ID, migrateEnabled } from '../sapRules';

export const MIGRATE = 'migrate';

export function SapMigrateMenuItem({ role, server, tag, allStatus, openAction }: KitMenuEntriesProps) {
  const resource = allStatus[server]?.resources.find((r) => r.tag === tag);
  const isSap = resource?.application === SAP_ID.arkApp && resource?.resource === SAP_ID.arkType;
  return (
    <MenuEntry
      id="SapActionMigrateMenuItem"
      label="SapActionMigrate"
      disabled={role !== ROLE_ADMIN || !isSap || !migrateEnabled(resource?.kit_state ?? resource?.state)}
      onClick={() => openAction(MIGRATE)}
    />
  );
}
