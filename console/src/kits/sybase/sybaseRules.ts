// The SAP ASE kit's rules: the backup-server marker, and the edit form's
// starting values, validity, updates and result texts.
import type { ArkId, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const SYBASE_ID: ArkId = { arkApp: 'database', arkType: 'sybase' };

/** The choice of no backup server inside the browser; never sent. */
export const BACKUP_NONE = '###QV-Sybase-Backup-None###';
/** How the node reports a resource without backup server. */
export const NODE_BACKUP_NONE = 'none';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export const printableAscii = (value: string) => value.replace(/[^\x20-\x7e]/g, '');

/** The version as shown: every "_" written as ".". */
export const shownVersion = (version: unknown) => text(version).replace(/_/g, '.');

export const inService = (state: unknown) => state === 'ISP' || state === 'ISU';

export function sybaseEditInputs(switchback: unknown, kitProperties: Record<string, unknown> | undefined): PropertyValues {
  const auth = (kitProperties?.db_auth ?? {}) as Record<string, unknown>;
  const backup = kitProperties?.backup_server;
  return {
    db_user: text(auth.db_user),
    db_user_password: '',
    backup_server: backup === NODE_BACKUP_NONE || backup == null || backup === '' ? BACKUP_NONE : String(backup),
    switchback: text(switchback),
  };
}

/** Invalid when nothing that is sent changed, or when the user changed without a new password. */
export function sybaseEditValid(inputs: PropertyValues, original: PropertyValues): boolean {
  const changed = (name: string) => inputs[name] !== original[name];
  const password = text(inputs.db_user_password);
  if (!changed('switchback') && password === '' && !changed('backup_server')) return false;
  return !(changed('db_user') && password === '');
}

export function sybaseEditRequests(server: string, tag: string, inputs: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  const updates: PropertyUpdate[] = [];
  if (inputs.switchback !== original.switchback) {
    updates.push({ server, tag, property_name: 'switchback', requestBody: { switchback: inputs.switchback } });
  }
  const user = text(inputs.db_user);
  const password = text(inputs.db_user_password);
  if (user && password !== '' && password !== text(original.db_user_password)) {
    updates.push({ server, tag, property_name: 'db_auth', requestBody: { db_auth: { db_user: user, db_user_password: password } } });
  }
  if (inputs.backup_server !== original.backup_server) {
    const backup = inputs.backup_server === BACKUP_NONE ? null : inputs.backup_server;
    updates.push({ server, tag, property_name: 'backup_server', requestBody: { backup_server: backup } });
  }
  return updates;
}

/** The node's message with its first pair of empty single quotes written as 'None'. */
export const shownNodeMessage = (message: string) => message.replace("''", "'None'");
