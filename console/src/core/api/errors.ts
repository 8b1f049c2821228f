// Error kinds raised by the request layer, and the rules that classify a failure.

export class ApiError extends Error {
  readonly statusCode: number;
  constructor(statusCode: number, message: string) {
    super(message);
    this.name = 'ApiError';
    this.statusCode = statusCode;
  }
}

export class ApiValidationError extends ApiError {
  readonly validationResults: unknown;
  constructor(message: string, validationResults: unknown) {
    super(400, message);
    this.name = 'ApiValidationError';
    this.validationResults = validationResults;
  }
}

/** Raised by sign-in only; wraps the other kinds with the HTTP status as text. */
export class SignInError extends Error {
  readonly code?: string;
  constructor(code: string | undefined, message: string) {
    super(message);
    this.name = 'SignInError';
    this.code = code;
  }
}

export const UNAUTHORIZED_MESSAGE = 'UnauthorizedError';

/** A serialisable failure as it arrives in a rejected async action. */
export interface FailureRecord {
  code?: string;
  message?: string;
  name?: string;
  statusCode?: number;
}

/** The message of an ApiError: the body's `message`, else the status line. */
export function apiErrorMessage(status: number, statusText: string | undefined, body: unknown): string {
  if (body && typeof body === 'object' && typeof (body as { message?: unknown }).message === 'string') {
    return (body as { message: string }).message;
  }
  const base = `HTTP response status code ${status}`;
  return statusText ? `${base}: ${statusText}` : base;
}

export type ErrorKey =
  | 'TimeOutError'
  | 'NetworkError'
  | 'SignInUnauthorized'
  | 'BadGatewayError'
  | 'ServerError'
  | 'UnknownError';

/** Chooses the message key that explains a failure to the user. */
export function errorKey(code: string | undefined, message: string | undefined): ErrorKey {
  const text = message ?? '';
  if (code === undefined || code === '') {
    if (text.includes('timeout')) return 'TimeOutError';
    if (text.includes('Network Error')) return 'NetworkError';
    if (text.includes(UNAUTHORIZED_MESSAGE)) return 'SignInUnauthorized';
    return 'UnknownError';
  }
  if (!/^\s*-?\d+\s*$/.test(code)) return 'UnknownError';
  const status = Number(code);
  if (status === 401) return 'SignInUnauthorized';
  if (status === 502) return 'BadGatewayError';
  if (status >= 500 && status <= 599) return 'ServerError';
  return 'UnknownError';
}

function statusOf(failure: unknown): number | undefined {
  if (failure instanceof ApiError) return failure.statusCode;
  if (failure && typeof failure === 'object') {
    const record = failure as FailureRecord;
    if (typeof record.statusCode === 'number' && record.name?.startsWith('Api')) return record.statusCode;
    if (record.code !== undefined && record.code !== null) {
      const parsed = parseInt(String(record.code), 10);
      if (!Number.isNaN(parsed)) return parsed;
    }
  }
  return undefined;
}

function messageOf(failure: unknown): string {
  if (failure instanceof Error) return failure.message;
  if (failure && typeof failure === 'object' && typeof (failure as FailureRecord).message === 'string') {
    return (failure as FailureRecord).message as string;
  }
  return typeof failure === 'string' ? failure : '';
}

/** The node refused the token. */
export function isRefusedToken(failure: unknown): boolean {
  return statusOf(failure) === 401;
}

/** The node could not be reached (proxy failure, gateway time-out or request time-out). */
export function isUnreachable(failure: unknown): boolean {
  const status = statusOf(failure);
  if (status !== undefined) return status === 502 || status === 504;
  return messageOf(failure).includes('timeout');
}

/** The node answers but its cluster software is stopped. */
export function isClusterStopped(failure: unknown, mustBeginWith = true): boolean {
  if (statusOf(failure) !== 503) return false;
  const message = messageOf(failure);
  return mustBeginWith ? message.startsWith('Quorvane not running') : message.includes('Quorvane not running');
}

export interface ErrorNotification {
  name: string;
  message: string;
  node: string;
}

/** Builds the error notification of a failed call; a refused token reports itself. */
export function failureNotification(name: string, failure: unknown, node: string): ErrorNotification {
  const message = messageOf(failure);
  if (message === UNAUTHORIZED_MESSAGE) return { name: UNAUTHORIZED_MESSAGE, message: '', node };
  return { name, message, node };
}

export { messageOf as failureMessage };
