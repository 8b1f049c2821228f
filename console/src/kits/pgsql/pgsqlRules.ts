// The PostgreSQL kit's own rules: the port rule, the fields each step validates, and the edit's
// validity and updates.
import { isPort } from '../../operations/kitform/fieldRules';
import type { MessageSource, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const PGSQL_ID = { arkApp: 'database', arkType: 'pgsql' } as const;
export const PGSQL_NAME = 'PostgreSQL';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function pgsqlPortError(port: string): MessageSource | undefined {
  return port === '' || isPort(port) ? undefined : { id: 'Pgsql_Invalid_Port', values: { port } };
}

export const PGSQL_REQUIRED_FIELDS = ['exe_dir', 'data_dir', 'port', 'socket', 'db_user'] as const;
export const PGSQL_OPTION_FIELDS = ['tag', 'switchback', 'client_exe', 'admin_exe', 'log_file'] as const;

export function pgsqlOptionsValid(form: Record<string, unknown>): boolean {
  return PGSQL_OPTION_FIELDS.every((name) => text(form[name]) !== '');
}

/** The create fields, in the order the node documents them. */
export function pgsqlCreateFields(form: Record<string, unknown>): Record<string, unknown> {
  const names = ['exe_dir', 'client_exe', 'admin_exe', 'data_dir', 'port', 'socket', 'db_user', 'log_file', 'tag', 'switchback'];
  return Object.fromEntries(names.map((name) => [name, form[name]]));
}

/** Edit: valid with a user and a switchback; both are sent. */
export const pgsqlEditValid = (input: PropertyValues) => text(input.db_user) !== '' && text(input.switchback) !== '';

export function pgsqlEditRequests(server: string, tag: string, input: PropertyValues): PropertyUpdate[] {
  return ['db_user', 'switchback'].map((name) => ({ server, tag, property_name: name, requestBody: { [name]: input[name] } }));
}
