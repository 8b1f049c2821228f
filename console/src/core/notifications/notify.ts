// Reports a failed call as an error notification.
import type { Dispatch } from '@reduxjs/toolkit';
import { failureNotification } from '../api/errors';
import { addError } from './notificationsSlice';

export function notifyFailure(dispatch: Dispatch, key: string, failure: unknown, server: string): void {
  dispatch(addError(failureNotification(key, failure, server)));
}
