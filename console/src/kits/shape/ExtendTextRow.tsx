// A free-text row of a hand-made extend form: label and tip, the input, the entry's errors for the
// field under it, and the browser's own suggestion list when the node offers values.
import TextField from '@mui/material/TextField';
import type { ReactNode } from 'react';
import { useMessageSourceText } from '../../operations/kitform/MessageSourceText';
import type { MessageSource } from '../../operations/kitform/types';
import { FieldRow } from './FieldRow';

export interface ExtendTextRowProps {
  id: string;
  labelKey: string;
  labelValues?: Record<string, string>;
  tipKey?: string;
  value: string;
  disabled: boolean;
  errors?: MessageSource[];
  /** Without it the row only shows its value (and should be disabled). */
  onChange?: (value: string) => void;
  suggestions?: readonly string[];
  /** A note under the input (e.g. why a fixed value is missing). */
  children?: ReactNode;
}

export function ExtendTextRow({ id, labelKey, labelValues, tipKey, value, disabled, errors, onChange, suggestions, children }: ExtendTextRowProps) {
  const sourceText = useMessageSourceText();
  const errorText = errors?.length ? sourceText(errors) : undefined;
  const listId = suggestions ? `${id}Choices` : undefined;
  return (
    <FieldRow labelKey={labelKey} labelValues={labelValues} tipKey={tipKey} id={id}>
      <TextField
        id={id}
        fullWidth
        size="small"
        value={value}
        disabled={disabled}
        error={errorText !== undefined}
        helperText={errorText}
        onChange={onChange && ((event) => onChange(event.target.value))}
        slotProps={{ htmlInput: { list: listId } }}
      />
      {listId && <datalist id={listId}>{suggestions?.map((choice) => <option key={choice} value={choice} />)}</datalist>}
      {children}
    </FieldRow>
  );
}
