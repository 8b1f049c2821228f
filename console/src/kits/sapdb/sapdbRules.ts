// The SAP MaxDB kit's own rules: the program directory rule.
import { isScriptPath } from '../../operations/kitform/fieldRules';
import type { MessageSource } from '../../operations/kitform/types';

export const SAPDB_ID = { arkApp: 'database', arkType: 'sapdb' } as const;
export const SAPDB_NAME = 'SAP MaxDB';

export const programDirError = (value: string): MessageSource | undefined =>
  value === '' || isScriptPath(value) ? undefined : { id: 'InvalidPathFormat' };
