// One field of a create step bound to the create form store: free text that drives other fields
// is committed on Enter or loss of focus; the node's refusal of the shown value stays on the field.
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { useMessageText } from '../../../core/i18n/useMessageText';
import {
  createChoicesSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector, createValidationResultSelector,
} from '../../../operations/kitform/accessors';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { useCommittedText } from '../../../operations/kitform/useCommittedText';
import { FieldRow } from '../FieldRow';
import { ShapeInput } from '../ShapeInput';
import { fieldEnabled, fieldError, refusalOf, text } from '../shapeRules';
import type { ShapeField } from '../types';

export interface CreateFieldRowProps {
  field: ShapeField;
  domId: string;
  /** This field's choices are being reloaded. */
  busy: boolean;
  /** Called with the new committed value after the store holds it. */
  onCommitted: (field: ShapeField, value: unknown) => void;
}

export function CreateFieldRow({ field, domId, busy, onCommitted }: CreateFieldRowProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const form = useAppSelector(createFormValueSelector);
  const server = useAppSelector(createFormServerSelector);
  const choices = useAppSelector(createChoicesSelector)[field.name];
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const refused = useAppSelector(createValidationResultSelector).parameters;
  const set = (value: unknown) => {
    dispatch(updateFormValueAndChoices({ formValue: { [field.name]: value } }));
    onCommitted(field, value);
  };
  const committed = useCommittedText(text(form[field.name]), set);
  const id = `${domId}_${field.name}`;
  const ruleError = fieldError(field, form);
  const error = ruleError ? msg(ruleError.id, ruleError.values) : refusalOf(field.name, form, refused);
  const typed = field.commits && (field.kind === 'text' || field.kind === 'password');

  return (
    <FieldRow labelKey={field.label} labelValues={field.labelValues} tipKey={field.tip} tipValues={field.tipValues?.(form, server)} id={id}>
      <ShapeInput
        field={field}
        id={id}
        value={typed ? committed.value : form[field.name]}
        choices={choices}
        disabled={loading || validating || busy || !fieldEnabled(field, form)}
        loading={loading || busy}
        error={error}
        onChange={typed ? (value) => committed.onChange({ target: { value: text(value) } }) : set}
        onBlur={typed ? committed.onBlur : undefined}
        onKeyDown={typed ? committed.onKeyDown : undefined}
        form={form}
      />
    </FieldRow>
  );
}
