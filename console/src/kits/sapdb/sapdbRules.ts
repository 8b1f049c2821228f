// The SAP MaxDB kit's own rules: the four required fields and the program directory rule.
import { isScriptPath } from '../../operations/kitform/fieldRules';
import type { MessageSource } from '../../operations/kitform/types';

export const SAPDB_ID = { arkApp: 'database', arkType: 'sapdb' } as const;
export const SAPDB_NAME = 'SAP MaxDB';
export const SAPDB_REQUIRED_FIELDS = ['program_dir', 'instance', 'db_user', 'xuser_key'] as const;

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export const programDirError = (value: string): MessageSource | undefined =>
  value === '' || isScriptPath(value) ? undefined : { id: 'InvalidPathFormat' };

export function sapdbRequiredValid(form: Record<string, unknown>): boolean {
  return SAPDB_REQUIRED_FIELDS.every((name) => text(form[name]) !== '') && !programDirError(text(form.program_dir));
}
