// The server columns, in display order.
import type { CommPath, ServerRecord } from '../../../core/api/types';
import { commPathHealth, serverStatus } from './serverStatus';
import type { ServerHeaderItem } from './types';

export function createHeaderItems(servers: ServerRecord[], commpaths: Record<string, CommPath[]>): ServerHeaderItem[] {
  return servers.map((server) => ({
    name: server.name,
    status: serverStatus(server.state, commPathHealth(commpaths[server.name])),
  }));
}
