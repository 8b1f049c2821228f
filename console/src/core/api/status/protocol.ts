// Messages between the page and the status worker, which fetches, parses and normalises
// /qdb/status answers off the page's thread and tells the page when an answer is unchanged.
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
   * Part of a new picture: some of its normalised resources as JSON text (a string crosses threads
   * far faster than a cloned object tree). A large answer comes in several parts, so that the page
   * parses it in several short tasks rather than one long one.
   */
  | { kind: 'part'; id: number; text: string }
  /**
   * The end of a new picture: its server list as JSON text, after all its parts; numbered so that
   * later identical answers can refer to it.
   */
  | { kind: 'answer'; id: number; server: string; seq: number; systems: string }
  /** The answer is the picture already sent under seq. */
  | { kind: 'same'; id: number; server: string; seq: number }
  | { kind: 'http-error'; id: number; status: number; statusText: string; body: string; headers: Record<string, string> }
  | { kind: 'network-error'; id: number; message: string };
