// The two priority fields of the Select step: the template priority is checked 500 ms after the
// last change, the target priority at once; both are stored as numbers as they are typed.
import { useEffect, useRef } from 'react';
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppDispatch, useAppStore } from '../../core/store/hooks';
import type { MessageSource } from '../kitform/types';
import { extendActions, extendFormValueSelector } from './extendSlice';
import { checkTargetPriority, checkTemplatePriority, priorityValue } from './priorityRules';

export const TEMPLATE_PRIORITY_CHECK_DELAY_MS = 500;

const withoutSameValue = (sources: MessageSource[] | undefined) => (sources ?? []).filter((s) => s.id !== 'SameValueError');

export function usePriorityFields(refetchTargetPriority: (templatePriority: number) => void) {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const msg = useMessageText();
  const timer = useRef<ReturnType<typeof setTimeout>>();
  const before = useRef(0);
  useEffect(() => () => clearTimeout(timer.current), []);

  const current = () => extendFormValueSelector(store.getState());
  const labels = (): [string, string] => [msg('TemplatePriority'), msg('TargetPriority')];
  const dropSameValue = (field: string) => {
    const errors = current().errors[field];
    if (errors?.some((s) => s.id === 'SameValueError')) dispatch(extendActions.setExtendFormErrors({ field, errors: withoutSameValue(errors) }));
  };

  const checkTemplate = (value: number) => {
    const form = current();
    const check = checkTemplatePriority(value, before.current, form.targetPriority, form.defaults.targetPriority, labels());
    if (check.templateErrors) dispatch(extendActions.setExtendFormErrors({ field: 'template_priority', errors: check.templateErrors }));
    if (check.removeTargetSame) dropSameValue('target_priority');
    if (check.refetchTarget) refetchTargetPriority(value);
  };

  const changeTemplatePriority = (text: string) => {
    const value = priorityValue(text);
    if (timer.current === undefined) before.current = current().templatePriority;
    dispatch(extendActions.setExtendTemplatePriority(value));
    clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      timer.current = undefined;
      checkTemplate(value);
    }, TEMPLATE_PRIORITY_CHECK_DELAY_MS);
  };

  const changeTargetPriority = (text: string) => {
    const value = priorityValue(text);
    const check = checkTargetPriority(value, current().templatePriority, labels());
    dispatch(extendActions.setExtendFormErrors({ field: 'target_priority', errors: check.targetErrors }));
    if (check.removeTemplateSame) dropSameValue('template_priority');
    dispatch(extendActions.setExtendTargetPriority(value));
  };

  return { changeTemplatePriority, changeTargetPriority };
}
