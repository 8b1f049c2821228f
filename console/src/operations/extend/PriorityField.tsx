// A priority: free number entry with the node's free values as suggestions.
import Autocomplete from '@mui/material/Autocomplete';
import TextField from '@mui/material/TextField';
import { useEffect, useState } from 'react';
import type { MessageSource } from '../kitform/types';
import { useMessageSourceText } from '../kitform/MessageSourceText';
import { priorityValue } from './priorityRules';

export interface PriorityFieldProps {
  id: string;
  label: string;
  value: number;
  suggestions: number[];
  errors?: MessageSource[];
  disabled?: boolean;
  onChange: (text: string) => void;
}

export function PriorityField({ id, label, value, suggestions, errors, disabled, onChange }: PriorityFieldProps) {
  const text = useMessageSourceText();
  const [typed, setTyped] = useState(String(value));
  // Follow values the node sets (defaults) without disturbing what is being typed.
  useEffect(() => {
    setTyped((shown) => (priorityValue(shown) === value ? shown : String(value)));
  }, [value]);
  const hasErrors = (errors?.length ?? 0) > 0;
  return (
    <Autocomplete
      id={id}
      freeSolo
      disableClearable
      size="small"
      options={suggestions.map(String)}
      inputValue={typed}
      disabled={disabled}
      onInputChange={(_event, next, reason) => {
        if (reason === 'reset' && next === typed) return;
        setTyped(next);
        onChange(next);
      }}
      renderInput={(params) => (
        <TextField
          {...params}
          inputProps={{ ...params.inputProps, inputMode: 'numeric', 'aria-label': label }}
          error={hasErrors}
          helperText={hasErrors ? text(errors) : undefined}
          FormHelperTextProps={{ id: `${id}Error` } as never}
        />
      )}
    />
  );
}
