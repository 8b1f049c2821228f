// The PostgreSQL kit's own rules: the port rule, and the edit's validity and updates.
import { isPort } from '../../operations/kitform/fieldRules';
import type { MessageSource, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const PGSQL_ID = { arkApp: 'database', arkType: 'pgsql' } as const;
export const PGSQL_NAME = 'PostgreSQL';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function pgsqlPortError(port: string): MessageSource | undefined {
  return port === '' || isPort(port) ? undefined : { id: 'Pgsql_Invalid_Port', values: { port } };
}

/** Edit: valid with a user and a switchback; both are sent. */
export const pgsqlEditValid = (input: PropertyValues) => text(input.db_user) !== '' && text(input.switchback) !== '';

export function pgsqlEditRequests(server: string, tag: string, input: PropertyValues): PropertyUpdate[] {
  return ['db_user', 'switchback'].map((name) => ({ server, tag, property_name: name, requestBody: { [name]: input[name] } }));
}
