// Health of a server's communication paths and the status text of its column header.
import type { CommPath } from '../../../core/api/types';
import type { PathHealth, ServerStatusText } from './types';

export function commPathHealth(paths: CommPath[] | undefined): PathHealth {
  if (paths === undefined) return 'UNKNOWN';
  if (paths.length === 0) return 'EMPTY';
  const alive = paths.filter((path) => path.state === 'ALIVE').length;
  if (alive === 0) return 'FAILED';
  if (alive === 1) return paths.length === 1 ? 'NORMAL' : 'WARNING';
  return alive === paths.length ? 'NORMAL' : 'DEGRADED';
}

export function serverStatus(state: string | undefined, health: PathHealth): ServerStatusText {
  if (state === 'ALIVE') {
    if (health === 'DEGRADED' || health === 'WARNING' || health === 'FAILED') return 'Warning';
    if (health === 'UNKNOWN') return 'Unknown';
    return 'Alive';
  }
  if (state === 'DEAD') return 'Dead';
  return 'Unknown';
}
