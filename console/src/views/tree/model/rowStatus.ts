// The verdict of one row from its cells, and of the whole tree from its rows.
import type { GlobalResourceRow, ResourceItem, RollupStatus, RowStatus } from './types';

export function rowStatus(items: ResourceItem[], isSolo: boolean): RowStatus {
  let active = 0;
  let standby = 0;
  let failed = 0;
  for (const item of items) {
    if (item.status === 'ISP' || item.status === 'ISU') active += 1;
    else if (item.status === 'OSU') standby += 1;
    else failed += 1;
  }
  if (active >= 2) return 'unknown';
  if (active === 1) {
    if (standby >= 1 && failed >= 1) return 'degraded';
    if (standby === 0) return isSolo ? 'normal' : 'warning';
    return 'normal';
  }
  return 'failed';
}

const PRECEDENCE: RowStatus[] = ['unknown', 'warning', 'degraded'];

export function rollupStatus(rows: GlobalResourceRow[]): RollupStatus {
  if (rows.length === 0) return 'empty';
  let result: RowStatus = 'normal';
  const walk = (list: GlobalResourceRow[]): boolean => {
    for (const row of list) {
      if (row.globalStatus === 'failed') {
        result = 'failed';
        return true;
      }
      const worse = PRECEDENCE.find((status) => row.globalStatus === status || result === status);
      if (worse) result = worse;
      if (walk(row.children)) return true;
    }
    return false;
  };
  walk(rows);
  return result;
}
