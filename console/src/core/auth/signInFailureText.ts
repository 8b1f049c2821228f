// The text a failed sign-in shows: the error key's text, with the message for unknown errors.
import { errorKey } from '../api/errors';

export interface SignInFailure {
  code?: string;
  message?: string;
  /** A message key of its own, for a failure that is not one of a call (e.g. a later sign-in step). */
  key?: string;
}

export function signInFailureText(failure: SignInFailure, text: (key: string) => string): string {
  if (failure.key) return text(failure.key);
  const key = errorKey(failure.code, failure.message);
  const base = text(key);
  return key === 'UnknownError' ? `${base} message: ${failure.message ?? ''}` : base;
}
