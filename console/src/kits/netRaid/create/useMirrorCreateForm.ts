// What the mirror's create steps read and write: the form, its lists, the busy flags and the server.
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import {
  createChoicesSelector, createFormChangedSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector,
  createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import type { FormValues } from '../mirrorCreate';

export function useMirrorCreateForm() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as FormValues;
  const choices = useAppSelector(createChoicesSelector) as Record<string, unknown[] | undefined>;
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const typing = useAppSelector(createFormChangedSelector);
  const server = useAppSelector(createFormServerSelector);
  const setFields = (formValue: FormValues) => dispatch(updateFormValueAndChoices({ formValue }));
  return { dispatch, form, choices, loading, validating, typing, server, setFields };
}
