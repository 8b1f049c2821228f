// The page's side of the status worker. A status call hands the request to the worker, takes the
// picture in parts (each parsed and normalised in a task of its own), keeps the last picture of
// every server and gives it back, the same object, when the worker reports an unchanged answer;
// a part the worker reports unchanged is the one read before, the same objects. The call is made without an axios client (hundreds of them per refresh on a
// large cluster cost the page real time), but it behaves as one: the token is read when the call
// leaves, the standard time limit and the shared cancellation apply, and failures take axios's
// shapes and pass through the request layer's answer hook like every other call's.
import { AxiosError, AxiosHeaders, CanceledError, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';
import { baseAddress, joinPath } from '../address';
import { sharedSignal } from '../cancellation';
import { createClient, tokenFor, translateFailure } from '../client';
import { STANDARD_TIMEOUT } from '../limits';
import { normaliseResource, normaliseStatus } from '../normalise';
import type { ResourceRecord, ServerRecord, StatusRecord } from '../types';
import type { FromWorker, ToWorker } from './protocol';

export interface WorkerPort {
  postMessage(message: ToWorker): void;
  onmessage: ((event: MessageEvent<FromWorker>) => void) | null;
  onerror: ((event: Event) => void) | null;
}

export interface StatusCallOptions {
  token?: string;
  kitState: boolean;
  /** Milliseconds; the standard limit when not given. */
  timeout?: number;
}

interface Pending {
  /** The parts of the picture being received, read as they came. */
  parts: ResourceRecord[][];
  /** A part referred to that the page no longer holds, or one that could not be read. */
  broken?: 'missing' | 'unreadable';
  server: string;
  options: StatusCallOptions;
  url: string;
  headers: Record<string, string>;
  config: InternalAxiosRequestConfig;
  resolve(record: StatusRecord): void;
  reject(failure: unknown): void;
  asked: boolean; // asked again without reuse after a reference the page could not follow
}

export interface StatusChannel {
  fetchStatus(server: string, options: StatusCallOptions): Promise<StatusRecord>;
  /** Drops every kept picture (after sign-out). */
  forget(): void;
}

const statusPath = (kitState: boolean) => (kitState ? '/qdb/status?extra=kit_state' : '/qdb/status');

/** The status call made in this thread: where there are no workers, or the worker cannot start. */
export async function fetchStatusInThread(server: string, options: StatusCallOptions): Promise<StatusRecord> {
  const answer = await createClient(server, { token: options.token, timeout: options.timeout }).get(statusPath(options.kitState));
  return normaliseStatus(answer.data, options.kitState);
}

/**
 * Freezes a parsed record throughout. The store freezes what it is given anyway, but walks it far
 * more slowly; a frozen record it takes as it is.
 */
export function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === 'object' && !Object.isFrozen(value)) {
    for (const member of Object.values(value)) deepFreeze(member);
    Object.freeze(value);
  }
  return value;
}

/**
 * Records are frozen throughout during development and in the tests, where a write to one must
 * fail loudly. The built console freezes only the record itself: the store then takes it as it is,
 * without walking its tens of thousands of objects (see store).
 */
const frozenPart: <T>(value: T) => T = import.meta.env.DEV ? deepFreeze : (value) => value;
const frozenRecord: <T>(value: T) => T = import.meta.env.DEV ? deepFreeze : Object.freeze;

/** One part of the node's resources, normalised for the query form; throws when it is no list of records. */
function readPart(text: string, kitState: boolean): ResourceRecord[] {
  const list = JSON.parse(text) as unknown;
  if (!Array.isArray(list) || !list.every((item) => item !== null && typeof item === 'object' && !Array.isArray(item))) {
    throw new TypeError('not a list of resources');
  }
  return frozenPart(list.map((raw: Record<string, unknown>) => normaliseResource(raw, kitState)));
}

const networkError = (entry: Pending) => new AxiosError('Network Error', AxiosError.ERR_NETWORK, entry.config);

/** A body as JSON, or as the text it is when it is none. */
function parsedBody(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

export function createStatusChannel(port: WorkerPort): StatusChannel {
  const pending = new Map<number, Pending>();
  const held = new Map<string, { seq: number; record: StatusRecord; parts: ResourceRecord[][] }>();
  let nextId = 0;
  let broken = false;

  // Once per call, the worker is asked for the whole answer when the page cannot follow a reference.
  const askAgain = (id: number, entry: Pending) => {
    if (entry.asked) return;
    entry.asked = true;
    entry.parts = [];
    entry.broken = undefined;
    port.postMessage({ kind: 'fetch', id, server: entry.server, url: entry.url, headers: entry.headers, kitState: entry.options.kitState, fresh: true });
  };

  port.onmessage = ({ data: message }) => {
    const entry = pending.get(message.id);
    if (!entry) return;
    switch (message.kind) {
      case 'part':
        if (entry.broken) return;
        try {
          entry.parts.push(readPart(message.text, entry.options.kitState));
        } catch {
          entry.broken = 'unreadable';
        }
        return;
      case 'kept-part': {
        const kept = held.get(entry.server);
        const part = kept && kept.seq === message.seq ? kept.parts[message.index] : undefined;
        if (part) entry.parts.push(part);
        else entry.broken ??= 'missing';
        return;
      }
      case 'answer': {
        if (entry.broken === 'missing') {
          askAgain(message.id, entry);
          return;
        }
        pending.delete(message.id);
        // An answer the page cannot read fails as one that broke off would.
        const systems = parsedBody(message.systems);
        if (entry.broken === 'unreadable' || !Array.isArray(systems)) {
          entry.reject(networkError(entry));
          return;
        }
        const resources = entry.parts.length === 1 ? entry.parts[0] : ([] as ResourceRecord[]).concat(...entry.parts);
        const record = frozenRecord({ systems: systems as ServerRecord[], resources });
        held.set(message.server, { seq: message.seq, record, parts: entry.parts });
        entry.resolve(record);
        return;
      }
      case 'same': {
        const kept = held.get(message.server);
        if (kept && kept.seq === message.seq) {
          pending.delete(message.id);
          entry.resolve(kept.record);
        } else askAgain(message.id, entry);
        return;
      }
      case 'http-error': {
        pending.delete(message.id);
        const response: AxiosResponse = {
          data: parsedBody(message.body), status: message.status, statusText: message.statusText,
          headers: new AxiosHeaders(message.headers), config: entry.config,
        };
        const code = message.status >= 500 ? AxiosError.ERR_BAD_RESPONSE : AxiosError.ERR_BAD_REQUEST;
        entry.reject(new AxiosError(`Request failed with status code ${message.status}`, code, entry.config, undefined, response));
        return;
      }
      case 'network-error':
        pending.delete(message.id);
        entry.reject(networkError(entry));
    }
  };

  // A worker that cannot start leaves its calls, and all later ones, to this thread.
  port.onerror = () => {
    broken = true;
    for (const [id, entry] of pending) {
      pending.delete(id);
      fetchStatusInThread(entry.server, entry.options).then(entry.resolve, entry.reject);
    }
  };

  const viaWorker = (server: string, options: StatusCallOptions) => new Promise<StatusRecord>((resolve, reject) => {
    const id = ++nextId;
    const timeout = options.timeout ?? STANDARD_TIMEOUT;
    const signal = sharedSignal();
    const url = joinPath(baseAddress(server), statusPath(options.kitState));
    const token = tokenFor(server, options.token);
    const headers: Record<string, string> = token ? { Authorization: token } : {};
    const config = { url, method: 'get', timeout, headers: new AxiosHeaders(headers) } as InternalAxiosRequestConfig;
    if (signal.aborted) {
      reject(new CanceledError(undefined, config));
      return;
    }
    const settle = () => {
      clearTimeout(timer);
      signal.removeEventListener('abort', onAbort);
    };
    const giveUp = (failure: unknown) => {
      if (!pending.delete(id)) return;
      settle();
      port.postMessage({ kind: 'abort', id });
      reject(failure);
    };
    const onAbort = () => giveUp(new CanceledError(undefined, config));
    pending.set(id, {
      parts: [], server, options, url, headers, config, asked: false,
      resolve: (record) => { settle(); resolve(record); },
      reject: (failure) => { settle(); reject(failure); },
    });
    const timer = setTimeout(() => giveUp(new AxiosError(`timeout of ${timeout}ms exceeded`, AxiosError.ECONNABORTED, config)), timeout);
    signal.addEventListener('abort', onAbort);
    port.postMessage({ kind: 'fetch', id, server, url, headers, kitState: options.kitState });
  });

  return {
    async fetchStatus(server, options) {
      if (broken) return fetchStatusInThread(server, options);
      try {
        return await viaWorker(server, options);
      } catch (failure) {
        if (failure instanceof AxiosError) return translateFailure(server, failure);
        throw failure;
      }
    },
    forget() {
      held.clear();
      port.postMessage({ kind: 'forget' });
    },
  };
}

let shared: StatusChannel | null | undefined;

/** The page's status channel; none where the browser has no workers (the tests' jsdom). */
export function statusChannel(): StatusChannel | undefined {
  if (shared === undefined) {
    try {
      shared = typeof Worker === 'undefined'
        ? null
        : createStatusChannel(new Worker(new URL('./statusWorker.ts', import.meta.url), { type: 'module' }) as unknown as WorkerPort);
    } catch (failure) {
      console.error('The status worker could not start; status answers are read on the page', failure);
      shared = null;
    }
  }
  return shared ?? undefined;
}

/** Forgets the kept pictures of every server. */
export function forgetStatusAnswers(): void {
  shared?.forget();
}
