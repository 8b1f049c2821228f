// Records derived from the cluster picture for the grid; rebuilt on every change, never stored.

export type ServerStatusText = 'Alive' | 'Warning' | 'Dead' | 'Unknown';
export type PathHealth = 'EMPTY' | 'NORMAL' | 'WARNING' | 'DEGRADED' | 'FAILED' | 'UNKNOWN';
export type RowStatus = 'normal' | 'degraded' | 'warning' | 'failed' | 'unknown';
export type RollupStatus = RowStatus | 'empty';
export type CellKind = 'server-status' | 'global-resource-status' | 'resource-status';

export interface ServerHeaderItem {
  name: string;
  status: ServerStatusText;
}

export interface ResourceItem {
  server: string;
  tag: string;
  id: string;
  status?: string;
  kitStatus?: string;
  app: string;
  type: string;
  priority: number;
}

export interface GlobalResourceRow {
  name: string;
  id: string;
  globalStatus: RowStatus;
  resources: Record<string, ResourceItem>;
  children: GlobalResourceRow[];
  row: number;
}

/** One (server, tag) member of a row. */
export interface GroupMember {
  server: string;
  tag: string;
}
