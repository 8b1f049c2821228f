// Plain actions of the qv slice.
import { createAction } from '@reduxjs/toolkit';
import type { OperationStatus } from '../../api/statusLine';

export const clearStatus = createAction('qv/clearStatus');
export const setProgressEvent = createAction<string>('qv/setProgressEvent');
export const setActionStatus = createAction<OperationStatus>('qv/setActionStatus');
export const setEditServerProperties = createAction<Record<string, unknown>>('qv/setEditServerProperties');
export const setEditServerPropertiesInputValue = createAction<Record<string, unknown>>('qv/setEditServerPropertiesInputValue');
export const clearEditServerProperties = createAction('qv/clearEditServerProperties');
export const addOnlySystemNameFirst = createAction<{ server: string; names: string[]; stopped: boolean }>(
  'qv/addOnlySystemNameFirst',
);
