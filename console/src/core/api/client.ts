// The request layer: one short-lived axios client per call, with the node's token attached
// and every failure turned into one of the layer's error kinds.
import axios, { AxiosError, type AxiosInstance, type InternalAxiosRequestConfig } from 'axios';
import { baseAddress, joinPath } from './address';
import { sharedSignal } from './cancellation';
import { ApiError, ApiValidationError, UNAUTHORIZED_MESSAGE, apiErrorMessage } from './errors';
import { STANDARD_TIMEOUT } from './limits';
import { sessionHooks } from './session';

export interface ClientOptions {
  /** Token to send when the credentials hold none for the node (used before sign-in completes). */
  token?: string;
  timeout?: number;
  /** A caller's own cancellation signal instead of the shared one. */
  signal?: AbortSignal;
}

/**
 * The token to send to node, read when the request leaves: the signed-in one, else the explicit
 * one; none when the credentials cannot be read.
 */
export function tokenFor(node: string, explicitToken: string | undefined): string | undefined {
  let token: string | undefined;
  try {
    token = sessionHooks().credentials()[node]?.token;
  } catch (failure) {
    console.error('Could not read the sign-in credentials', failure);
    return undefined;
  }
  return token || explicitToken || undefined;
}

function attachToken(node: string, explicitToken: string | undefined) {
  return (config: InternalAxiosRequestConfig): InternalAxiosRequestConfig => {
    const token = tokenFor(node, explicitToken);
    if (token) config.headers.set('Authorization', token);
    return config;
  };
}

function isTimeout(error: AxiosError): boolean {
  return error.code === 'ECONNABORTED' || error.code === 'ETIMEDOUT' || /timeout/.test(error.message);
}

/** Maps a failed answer to an error kind; progress updates run after this hook returns. */
export function translateFailure(node: string, error: unknown): never {
  const hooks = sessionHooks();
  const later = (update: () => void) => setTimeout(update, 0);
  if (axios.isAxiosError(error) && error.response) {
    const { status, statusText, data } = error.response;
    if (status === 401) {
      later(() => hooks.onRefused(node));
      throw new Error(UNAUTHORIZED_MESSAGE);
    }
    const message = apiErrorMessage(status, statusText, data);
    if (status === 400) throw new ApiValidationError(message, data);
    if (status === 502) later(() => hooks.onUnreachable(node));
    throw new ApiError(status, message);
  }
  if (axios.isAxiosError(error) && !axios.isCancel(error) && isTimeout(error)) {
    later(() => hooks.onUnreachable(node));
    throw new Error(error.message);
  }
  if (axios.isAxiosError(error) && !axios.isCancel(error)) throw new Error(error.message);
  throw error;
}

/**
 * Settles once the progress updates the answer hook deferred for calls already failed have been
 * applied (timers run in order). A caller whose own outcome must come after them awaits this.
 */
export function afterProgressUpdates(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

/** A client for one node, discarded after its call. */
export function createClient(node: string, options: ClientOptions = {}): AxiosInstance {
  const base = baseAddress(node);
  const client = axios.create({
    baseURL: base,
    timeout: options.timeout ?? STANDARD_TIMEOUT,
    signal: options.signal ?? sharedSignal(),
    headers: { 'Content-Type': 'application/json' },
    // The console uses no cross-site request cookie. Left on, every same-origin call would first
    // ask the browser's cookie store for one and leave only after its answer.
    withXSRFToken: false,
  });
  client.interceptors.request.use((config) => {
    if (config.url !== undefined && !/^[a-z]+:/i.test(config.url)) {
      config.url = joinPath(base, config.url);
      config.baseURL = undefined;
    }
    return attachToken(node, options.token)(config);
  });
  client.interceptors.response.use(undefined, (error) => translateFailure(node, error));
  return client;
}
