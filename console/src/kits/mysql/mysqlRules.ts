// The MySQL kit's own rules: a my.cnf without instances, which instance a fresh list keeps,
// and the fields each call sends.
import { ApiError } from '../../core/api/errors';

export const MYSQL_ID = { arkApp: 'database', arkType: 'mysql' } as const;
export const MYSQL_NAME = 'MySQL';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** The instance list; the node answers 400 for a my.cnf that defines no instances. */
export async function instancesOrNone(load: () => Promise<unknown[]>): Promise<string[]> {
  try {
    return (await load()).filter((choice): choice is string => typeof choice === 'string');
  } catch (failure) {
    if (failure instanceof ApiError && failure.statusCode === 400) return [];
    throw failure;
  }
}

/** The current instance when offered, else the first; none (undefined) without choices. */
export function chooseInstance(current: unknown, choices: readonly string[]): string | undefined {
  if (typeof current === 'string' && choices.includes(current)) return current;
  return choices[0];
}

/** Next: both directories and, when instances are offered, an instance. */
export function mysqlRequiredValid(form: Record<string, unknown>, instances: readonly unknown[]): boolean {
  if (text(form.cnf_dir) === '' || text(form.exe_dir) === '') return false;
  return instances.length === 0 || text(form.instance) !== '';
}

/** Validation and create fields: the instance only when there is one. */
export function mysqlFields(form: Record<string, unknown>, withOptions: boolean): Record<string, unknown> {
  const fields: Record<string, unknown> = { cnf_dir: form.cnf_dir, exe_dir: form.exe_dir };
  if (typeof form.instance === 'string' && form.instance !== '') fields.instance = form.instance;
  if (withOptions) {
    fields.tag = form.tag;
    fields.switchback = form.switchback;
  }
  return fields;
}

/** The tag default's query: the directory, and the instance when set. */
export function mysqlTagQuery(form: Record<string, unknown>): Record<string, string> {
  const query: Record<string, string> = { cnf_dir: text(form.cnf_dir) };
  if (text(form.instance) !== '') query.instance = text(form.instance);
  return query;
}
