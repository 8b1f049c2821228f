// When the Script Update's Select step may go on.
import { isScriptPath, isWithinLength } from '../../../operations/kitform/fieldRules';
import type { ScriptType } from '../genAppRules';

/**
 * A type and an update-cluster choice are set, and either an optional script (quickCheck, recover)
 * is being removed with an empty path, or the path is filled in and passes the path rule.
 */
export function scriptUpdateNextEnabled(type: ScriptType | '', path: string, updateCluster: string): boolean {
  if (!type || !updateCluster) return false;
  if (path === '') return type === 'quickCheck' || type === 'recover';
  return isScriptPath(path) && isWithinLength(path);
}
