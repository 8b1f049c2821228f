// The status worker's logic, apart from the worker global so that it can be tested in-thread.
import { splitStatusAnswer, type SplitAnswer } from './answerSplitter';
import type { FromWorker, ToWorker } from './protocol';

/** About this many characters of resources go in one part: a few milliseconds of parsing. */
export const PART_CHARS = 256 * 1024;

/** The answer's server list and resources in parts, still as JSON texts (see answerSplitter). */
export function answerParts(text: string, partChars = PART_CHARS): SplitAnswer {
  const split = splitStatusAnswer(text, partChars);
  if (split) return split;
  // An outline the splitter does not know: parsed whole, as the page would read it.
  let body: { systems?: unknown; resources?: unknown } | undefined;
  try {
    body = JSON.parse(text) as typeof body;
  } catch {
    body = undefined;
  }
  const resources = Array.isArray(body?.resources) ? body.resources : [];
  const parts: string[] = [];
  for (let at = 0; at < resources.length; at += 256) parts.push(JSON.stringify(resources.slice(at, at + 256)));
  return { parts, systems: JSON.stringify(Array.isArray(body?.systems) ? body.systems : []) };
}

interface LastAnswer {
  text: string;
  parts: string[];
  kitState: boolean;
  seq: number;
}

/** Whether a text normalises to the same record in both query forms. */
function sameShape(last: LastAnswer, text: string, kitState: boolean): boolean {
  // Kit states are the only member the two query forms normalise differently.
  return last.kitState === kitState || !text.includes('"kit_state"');
}

export function createStatusFetcher(fetchImpl: typeof fetch, post: (message: FromWorker) => void, partChars = PART_CHARS) {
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
      const previous = fresh ? undefined : last.get(server);
      if (previous && previous.text === text && sameShape(previous, text, kitState)) {
        post({ kind: 'same', id, server, seq: previous.seq });
        return;
      }
      seq += 1;
      const { parts, systems } = answerParts(text, partChars);
      last.set(server, { text, parts, kitState, seq });
      // A part equal to the one in the same place of the last picture is sent as a reference.
      parts.forEach((part, index) => {
        if (previous && previous.parts[index] === part && sameShape(previous, part, kitState)) {
          post({ kind: 'kept-part', id, seq: previous.seq, index });
        } else {
          post({ kind: 'part', id, text: part });
        }
      });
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
