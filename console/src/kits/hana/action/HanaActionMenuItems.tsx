// The SAP HANA entries of a resource's context menu, enabled for an administrator by the kit state.
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { MenuEntry } from '../../../views/menus/MenuEntry';
import type { KitMenuEntriesProps } from '../../../views/menus/kitActions';
import { ACTION_KEYS, HANA_ACTIONS, HANA_ID, actionEnabled } from '../hanaRules';

const MENU_IDS = {
  'takeover-with-handshake': 'HanaTakeoverWithHandshakeMenuItem',
  'stop-all-dbs': 'HanaStopAllDbsMenuItem',
  'force-online': 'HanaForceOnlineMenuItem',
} as const;

export function HanaActionMenuItems({ role, server, tag, allStatus, openAction }: KitMenuEntriesProps) {
  const resource = allStatus[server]?.resources.find((r) => r.tag === tag);
  const isHana = resource?.application === HANA_ID.arkApp && resource?.resource === HANA_ID.arkType;
  const kitState = resource?.kit_state ?? resource?.state;
  return (
    <>
      {HANA_ACTIONS.map((action) => (
        <MenuEntry
          key={action}
          id={MENU_IDS[action]}
          label={ACTION_KEYS[action].title}
          disabled={role !== ROLE_ADMIN || !isHana || !actionEnabled(action, kitState)}
          onClick={() => openAction(action)}
        />
      ))}
    </>
  );
}
