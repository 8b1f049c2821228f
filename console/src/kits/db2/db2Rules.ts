// The IBM Db2 kit's own rules: the instance facts the confirm step shows, taken from the last
// validation answer.
import type { ValidateAllResult } from '../../operations/kitform/types';

export const DB2_ID = { arkApp: 'database', arkType: 'db2' } as const;
export const DB2_NAME = 'IBM Db2 Database';

/** The confirm rows: label key and the entry of the instance's information record. */
export const DB2_INFORMATION_ROWS = [
  { labelKey: 'Db2_Instance_Home_Directory', entry: 'Instance Home Directory' },
  { labelKey: 'Db2_Version', entry: 'Version' },
  { labelKey: 'Db2_Instance_Type', entry: 'Instance Type' },
  { labelKey: 'Db2_Install_path', entry: 'Install Path' },
] as const;

/** Each row's value; a missing record or entry gives an empty text. */
export function db2InformationValues(result: ValidateAllResult | undefined | null): Record<string, string> {
  const information = result?.parameters?.instance?.information as unknown;
  const record = typeof information === 'object' && information !== null ? (information as Record<string, unknown>) : {};
  return Object.fromEntries(DB2_INFORMATION_ROWS.map(({ labelKey, entry }) => {
    const value = record[entry];
    return [labelKey, typeof value === 'string' || typeof value === 'number' ? String(value) : ''];
  }));
}
