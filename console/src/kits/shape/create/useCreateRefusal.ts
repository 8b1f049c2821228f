// The node's refusal of a create field in the last validate-all, for as long as the field still
// shows the refused value.
import { useAppSelector } from '../../../core/store/hooks';
import { createFormValueSelector, createValidationResultSelector } from '../../../operations/kitform/accessors';
import { refusalOf } from '../shapeRules';

export function useCreateRefusal(): (name: string) => string | undefined {
  const form = useAppSelector(createFormValueSelector);
  const parameters = useAppSelector(createValidationResultSelector).parameters;
  return (name) => refusalOf(name, form, parameters);
}
