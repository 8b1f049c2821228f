// Records exchanged with the nodes, as the console uses them.

export type ServerState = 'ALIVE' | 'DEAD' | 'UNKNOWN';
export type ResourceState = 'ISP' | 'ISU' | 'OSU' | 'OSF' | 'ILLSTATE' | 'UNKNOWN';

export interface ServerRecord {
  name: string;
  state?: ServerState | string;
  [member: string]: unknown;
}

export interface Equivalency {
  local_sys?: string;
  local_tag?: string;
  remote_sys?: string;
  remote_tag?: string;
  local_priority?: number;
  remote_priority?: number;
  [member: string]: unknown;
}

export interface ResourceRecord {
  application?: string;
  resource?: string;
  dependencies: { parents: string[]; children: string[] };
  id?: string;
  state?: ResourceState | string;
  initstate?: string;
  reason?: string;
  switchback?: 'INTELLIGENT' | 'AUTOMATIC' | string;
  tag: string;
  equivalencies?: Equivalency[];
  sys?: string;
  info?: string;
  kit_state?: string;
}

export interface StatusRecord {
  systems: ServerRecord[];
  resources: ResourceRecord[];
}

export interface CommPath {
  state?: ServerState | string;
  [member: string]: unknown;
}

export interface SystemsAnswer {
  systems: ServerRecord[];
  [member: string]: unknown;
}

/** Receives the whole answer text received so far of a streamed operation. */
export type ProgressHandler = (textSoFar: string) => void;
