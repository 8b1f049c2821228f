// The page's side of the status worker: an axios adapter per request that hands the call to the
// worker, keeps the last picture of every server and gives it back, the same object, when the
// worker reports an unchanged answer. Failures take the shapes axios gives them, so the request
// layer's answer hook treats them as it treats every other call.
import axios, { AxiosError, AxiosHeaders, CanceledError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';
import { normaliseStatus } from '../normalise';
import type { StatusRecord } from '../types';
import type { FromWorker, ToWorker } from './protocol';

export interface WorkerPort {
  postMessage(message: ToWorker): void;
  onmessage: ((event: MessageEvent<FromWorker>) => void) | null;
  onerror: ((event: Event) => void) | null;
}

interface Pending {
  server: string;
  kitState: boolean;
  url: string;
  headers: Record<string, string>;
  config: InternalAxiosRequestConfig;
  resolve(response: AxiosResponse): void;
  reject(failure: unknown): void;
  asked: boolean; // asked again without reuse after a reference the page could not follow
}

export interface StatusChannel {
  adapter(server: string, kitState: boolean): AxiosAdapter;
  /** Drops every kept picture (after sign-out). */
  forget(): void;
}

function headerRecord(config: InternalAxiosRequestConfig): Record<string, string> {
  const record: Record<string, string> = {};
  for (const [name, value] of Object.entries(AxiosHeaders.from(config.headers).toJSON())) {
    if (typeof value === 'string') record[name] = value;
  }
  return record;
}

/** The request made in this thread, as without a worker. */
async function inThread(config: InternalAxiosRequestConfig, kitState: boolean): Promise<AxiosResponse> {
  const plain = axios.getAdapter(axios.defaults.adapter);
  const response = await plain(config);
  const body = typeof response.data === 'string' ? safeParse(response.data) : response.data;
  return { ...response, data: normaliseStatus(body, kitState) };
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

function safeParse(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

export function createStatusChannel(port: WorkerPort): StatusChannel {
  const pending = new Map<number, Pending>();
  const held = new Map<string, { seq: number; record: StatusRecord }>();
  let nextId = 0;
  let broken = false;

  const ok = (entry: Pending, record: StatusRecord): AxiosResponse =>
    ({ data: record, status: 200, statusText: 'OK', headers: new AxiosHeaders(), config: entry.config });

  port.onmessage = ({ data: message }) => {
    let record: StatusRecord | undefined;
    if (message.kind === 'record') {
      record = deepFreeze(JSON.parse(message.json) as StatusRecord);
      held.set(message.server, { seq: message.seq, record });
    }
    const entry = pending.get(message.id);
    if (!entry) return;
    switch (message.kind) {
      case 'record':
        pending.delete(message.id);
        entry.resolve(ok(entry, record as StatusRecord));
        return;
      case 'same': {
        const kept = held.get(message.server);
        if (kept && kept.seq === message.seq) {
          pending.delete(message.id);
          entry.resolve(ok(entry, kept.record));
        } else if (!entry.asked) {
          entry.asked = true;
          port.postMessage({ kind: 'fetch', id: message.id, server: entry.server, url: entry.url, headers: entry.headers, kitState: entry.kitState, fresh: true });
        }
        return;
      }
      case 'http-error': {
        pending.delete(message.id);
        const response: AxiosResponse = {
          data: message.body, status: message.status, statusText: message.statusText,
          headers: new AxiosHeaders(message.headers), config: entry.config,
        };
        const code = message.status >= 500 ? AxiosError.ERR_BAD_RESPONSE : AxiosError.ERR_BAD_REQUEST;
        entry.reject(new AxiosError(`Request failed with status code ${message.status}`, code, entry.config, undefined, response));
        return;
      }
      case 'network-error':
        pending.delete(message.id);
        entry.reject(new AxiosError('Network Error', AxiosError.ERR_NETWORK, entry.config));
    }
  };

  // A worker that cannot start leaves its calls, and all later ones, to this thread.
  port.onerror = () => {
    broken = true;
    for (const [id, entry] of pending) {
      pending.delete(id);
      inThread(entry.config, entry.kitState).then(entry.resolve, entry.reject);
    }
  };

  const adapter = (server: string, kitState: boolean): AxiosAdapter => (config) => {
    if (broken) return inThread(config, kitState);
    return new Promise<AxiosResponse>((resolve, reject) => {
      const id = ++nextId;
      let timer: ReturnType<typeof setTimeout> | undefined;
      const signal = config.signal as AbortSignal | undefined;
      const settle = () => {
        if (timer !== undefined) clearTimeout(timer);
        signal?.removeEventListener?.('abort', onAbort);
      };
      const giveUp = (failure: unknown) => {
        if (!pending.delete(id)) return;
        settle();
        port.postMessage({ kind: 'abort', id });
        reject(failure);
      };
      const onAbort = () => giveUp(new CanceledError(undefined, config));
      if (signal?.aborted) {
        reject(new CanceledError(undefined, config));
        return;
      }
      const url = String(config.url);
      const headers = headerRecord(config);
      pending.set(id, {
        server, kitState, url, headers, config, asked: false,
        resolve: (response) => { settle(); resolve(response); },
        reject: (failure) => { settle(); reject(failure); },
      });
      signal?.addEventListener?.('abort', onAbort);
      if (config.timeout) {
        timer = setTimeout(
          () => giveUp(new AxiosError(`timeout of ${config.timeout}ms exceeded`, AxiosError.ECONNABORTED, config)),
          config.timeout,
        );
      }
      port.postMessage({ kind: 'fetch', id, server, url, headers, kitState });
    });
  };

  return {
    adapter,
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
