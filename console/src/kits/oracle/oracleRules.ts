// The Oracle database kit's rules: what the option step sends, when Next is held back, and the
// edit form's starting values, validity and property updates.
import type { ArkId, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const ORACLE_ID: ArkId = { arkApp: 'database', arkType: 'oracle' };

/** The stored user that stands for OS authentication rather than a database user. */
export const OS_AUTHENTICATION_USER = '<default OS authentication>';
export const ORACLE_ROLES = ['sysdba', 'sysoper'] as const;

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** Drops every character outside printable ASCII (codes 32 to 126). */
export const printableAscii = (value: string) => value.replace(/[^\x20-\x7e]/g, '');

/** The option step's validate-all parameters: empty optional values left out, the password only with a user. */
export function oracleOptionParameters(form: Record<string, unknown>): Record<string, unknown> {
  const parameters: Record<string, unknown> = { sid: form.sid };
  const username = text(form.username);
  if (username) {
    parameters.username = username;
    if (text(form.password)) parameters.password = form.password;
  }
  if (text(form.listener)) parameters.listener = form.listener;
  if (text(form.tag)) parameters.tag = form.tag;
  if (text(form.switchback)) parameters.switchback = form.switchback;
  return parameters;
}

/**
 * Next on the option step is held back only when everything is set but the password; every other
 * case (an empty tag included) goes to the node's validation.
 */
export function oracleOptionsNextDisabled(form: Record<string, unknown>): boolean {
  return Boolean(text(form.tag) && text(form.switchback) && text(form.listener) && text(form.username)) && !text(form.password);
}

export const inService = (state: unknown) => state === 'ISP' || state === 'ISU';

/** The edit form's inputs: the stored role and switchback; the user only when it can be edited. */
export function oracleEditInputs(state: unknown, switchback: unknown, kitProperties: Record<string, unknown> | undefined): PropertyValues {
  const auth = (kitProperties?.db_auth ?? {}) as Record<string, unknown>;
  const storedUser = text(auth.db_user);
  const user = inService(state) && storedUser !== OS_AUTHENTICATION_USER ? storedUser : '';
  const role = text(auth.db_user_role).toLowerCase();
  return { db_user: user, db_user_password: '', db_user_role: role || 'sysdba', switchback: text(switchback) };
}

/** A new user value: printable ASCII only; clearing it empties the password and resets the role. */
export function withEditedUser(inputs: PropertyValues, typed: string): PropertyValues {
  const user = printableAscii(typed);
  return user === '' ? { ...inputs, db_user: '', db_user_password: '', db_user_role: 'sysdba' } : { ...inputs, db_user: user };
}

export function oracleEditValid(inputs: PropertyValues): boolean {
  return Boolean(text(inputs.db_user_role) && text(inputs.switchback)) && !(text(inputs.db_user) && !text(inputs.db_user_password));
}

/** The database authentication first (when any of its values changed), then the switchback type. */
export function oracleEditRequests(server: string, tag: string, inputs: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  const updates: PropertyUpdate[] = [];
  const authChanged = ['db_user', 'db_user_password', 'db_user_role'].some((name) => inputs[name] !== original[name]);
  if (authChanged) {
    const user = text(inputs.db_user);
    updates.push({
      server, tag, property_name: 'db_auth',
      requestBody: { db_auth: { db_user: user, db_user_password: text(inputs.db_user_password), db_user_role: user ? text(inputs.db_user_role) : '' } },
    });
  }
  updates.push({ server, tag, property_name: 'switchback', requestBody: { switchback: inputs.switchback } });
  return updates;
}
