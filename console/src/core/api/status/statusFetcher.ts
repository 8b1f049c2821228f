// The status worker's logic, apart from the worker global so that it can be tested in-thread.
import { normaliseStatus } from '../normalise';
import type { FromWorker, ToWorker } from './protocol';

/** About this many characters of resources go in one part: a few milliseconds of parsing. */
export const PART_CHARS = 256 * 1024;

function parsed(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/** The answer normalised for its query form, its resources cut into parts of about `partChars`. */
export function normalisedParts(text: string, kitState: boolean, partChars = PART_CHARS): { parts: string[]; systems: string } {
  const record = normaliseStatus(parsed(text), kitState);
  const { resources } = record;
  const perPart = Math.max(1, Math.floor(resources.length * partChars / Math.max(1, text.length)));
  const parts: string[] = [];
  for (let at = 0; at < resources.length; at += perPart) parts.push(JSON.stringify(resources.slice(at, at + perPart)));
  return { parts, systems: JSON.stringify(record.systems) };
}

interface LastAnswer {
  text: string;
  kitState: boolean;
  seq: number;
}

/** Whether two answers with the same text normalise to the same record. */
function sameShape(last: LastAnswer, text: string, kitState: boolean): boolean {
  // Kit states are the only member the two query forms normalise differently.
  return last.kitState === kitState || !text.includes('"kit_state"');
}

export function createStatusFetcher(fetchImpl: typeof fetch, post: (message: FromWorker) => void) {
  const last = new Map<string, LastAnswer>();
  const running = new Map<number, AbortController>();
  let seq = 0;

  async function fetchStatus(message: Extract<ToWorker, { kind: 'fetch' }>) {
    const { id, server, url, headers, kitState, fresh } = message;
    const controller = new AbortController();
    running.set(id, controller);
    try {
      const response = await fetchImpl(url, { headers, signal: controller.signal });
      const text = await response.text();
      if (!response.ok) {
        const answerHeaders: Record<string, string> = {};
        response.headers.forEach((value, name) => { answerHeaders[name] = value; });
        post({ kind: 'http-error', id, status: response.status, statusText: response.statusText, body: text, headers: answerHeaders });
        return;
      }
      const previous = last.get(server);
      if (!fresh && previous && previous.text === text && sameShape(previous, text, kitState)) {
        post({ kind: 'same', id, server, seq: previous.seq });
        return;
      }
      seq += 1;
      last.set(server, { text, kitState, seq });
      const { parts, systems } = normalisedParts(text, kitState);
      for (const part of parts) post({ kind: 'part', id, text: part });
      post({ kind: 'answer', id, server, seq, systems });
    } catch (failure) {
      if (controller.signal.aborted) return; // the page has already settled the request
      post({ kind: 'network-error', id, message: failure instanceof Error ? failure.message : String(failure) });
    } finally {
      running.delete(id);
    }
  }

  return (message: ToWorker): Promise<void> | void => {
    switch (message.kind) {
      case 'fetch':
        return fetchStatus(message);
      case 'abort':
        running.get(message.id)?.abort();
        return undefined;
      case 'forget':
        last.clear();
        return undefined;
    }
  };
}
