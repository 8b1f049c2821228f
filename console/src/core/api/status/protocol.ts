// Messages between the page and the status worker, which fetches /qdb/status answers off the
// page's thread, cuts them into parts and tells the page which of them are unchanged.
export interface FetchStatusMessage {
  kind: 'fetch';
  id: number;
  server: string;
  url: string;
  headers: Record<string, string>;
  kitState: boolean;
  /** Send the answer even when its text equals the last one (the page no longer holds that record). */
  fresh?: boolean;
}

export type ToWorker = FetchStatusMessage | { kind: 'abort'; id: number } | { kind: 'forget' };

export type FromWorker =
  /**
   * Part of a new picture: some of its resources as the node's JSON text (a string crosses threads
   * far faster than a cloned object tree). A large answer comes in several parts, so that the page
   * parses it in several short tasks rather than one long one.
   */
  | { kind: 'part'; id: number; text: string }
  /** A part equal to part `index` of the picture sent under `seq`: the page reuses what it read. */
  | { kind: 'kept-part'; id: number; seq: number; index: number }
  /**
   * The end of a new picture: its server list as JSON text, after all its parts; numbered so that
   * later identical answers can refer to it.
   */
  | { kind: 'answer'; id: number; server: string; seq: number; systems: string }
  /** The answer is the picture already sent under seq. */
  | { kind: 'same'; id: number; server: string; seq: number }
  | { kind: 'http-error'; id: number; status: number; statusText: string; body: string; headers: Record<string, string> }
  | { kind: 'network-error'; id: number; message: string };
