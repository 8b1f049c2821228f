// Reports a failed kit-form call: an HTTP error becomes an entry named by the title key with
// "Code: {status}" and " Message: {message}" on two lines (as a form error when a form name is
// given); anything else becomes a global "UnknownError" with the error's text.
import type { Dispatch } from '@reduxjs/toolkit';
import { ApiError, UNAUTHORIZED_MESSAGE, failureMessage, type ErrorNotification } from '../../core/api/errors';
import { addError, addFormError } from '../../core/notifications/notificationsSlice';

export interface KitFailureOptions {
  formName?: string;
  /** Stay silent about HTTP 400 answers (property-choice loads). */
  ignore400?: boolean;
}

function httpStatusOf(failure: unknown): number | undefined {
  if (failure instanceof ApiError) return failure.statusCode;
  return undefined;
}

/** The notification for a failure, or nothing when it is to be ignored; `form` says where it is filed. */
export function kitFailureNotification(
  titleKey: string, failure: unknown, server: string, options: KitFailureOptions = {},
): { error: ErrorNotification; form?: string } | undefined {
  const status = httpStatusOf(failure);
  const message = failureMessage(failure);
  if (status !== undefined) {
    if (status === 400 && options.ignore400) return undefined;
    return { error: { name: titleKey, message: `Code: ${status}\n Message: ${message}`, node: server }, form: options.formName };
  }
  if (message === UNAUTHORIZED_MESSAGE) return { error: { name: UNAUTHORIZED_MESSAGE, message: '', node: server } };
  return { error: { name: 'UnknownError', message, node: server } };
}

export function reportKitFailure(dispatch: Dispatch, titleKey: string, failure: unknown, server: string, options: KitFailureOptions = {}): void {
  const report = kitFailureNotification(titleKey, failure, server, options);
  if (!report) return;
  if (report.form !== undefined) dispatch(addFormError({ form: report.form, error: report.error }));
  else dispatch(addError(report.error));
}
