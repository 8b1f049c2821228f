// What a kit's extend form needs for its own entry (one per template tag): the entry, the wizard's
// template and target, field setters with the error bookkeeping, and the related-field update that
// runs 500 ms after the last change of a field others depend on.
import { useCallback, useEffect, useRef } from 'react';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import type { KitExtendFormValue, MessageSource } from '../kitform/types';
import { extendActions, extendFormValueSelector } from './extendSlice';
import { updateFieldsKitExtendFormValue } from './extendThunks';

export const RELATED_FIELD_DELAY_MS = 500;

export const extendKitEntrySelector = (templateTag: string) => (state: unknown): KitExtendFormValue | undefined =>
  extendFormValueSelector(state).tagToKitFormValue[templateTag];

export function useExtendKitEntry(templateTag: string) {
  const entry = useAppSelector(extendKitEntrySelector(templateTag));
  const templateServer = useAppSelector((state) => extendFormValueSelector(state).templateResource.server);
  const targetServer = useAppSelector((state) => extendFormValueSelector(state).targetServer);
  const disabled = useAppSelector((state) => extendFormValueSelector(state).progressStatus === 'EXECUTING');
  return { entry, templateServer, targetServer, disabled };
}

export function useExtendKitEntryActions(templateTag: string) {
  const dispatch = useAppDispatch();
  const timers = useRef(new Map<string, ReturnType<typeof setTimeout>>());
  useEffect(() => {
    const pending = timers.current;
    return () => pending.forEach((timer) => clearTimeout(timer));
  }, []);

  const setFields = useCallback((changes: Partial<KitExtendFormValue>) =>
    dispatch(extendActions.setExtendKitFormValue({ templateTag, changes })), [dispatch, templateTag]);
  const setFieldError = useCallback((field: string, source: MessageSource) =>
    dispatch(extendActions.setExtendKitFormValueFieldErrors({ templateTag, field, source })), [dispatch, templateTag]);
  const clearFieldErrors = useCallback((fields: string[]) =>
    dispatch(extendActions.clearExtendKitFormValueFieldErrors({ templateTag, fields })), [dispatch, templateTag]);
  /** Refreshes the fields that depend on this one, 500 ms after its last change. */
  const relatedFieldChanged = useCallback((updatedField: string) => {
    clearTimeout(timers.current.get(updatedField));
    timers.current.set(updatedField, setTimeout(() => {
      timers.current.delete(updatedField);
      void dispatch(updateFieldsKitExtendFormValue({ templateTag, updatedField }));
    }, RELATED_FIELD_DELAY_MS));
  }, [dispatch, templateTag]);

  return { setFields, setFieldError, clearFieldErrors, relatedFieldChanged };
}
