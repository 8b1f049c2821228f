// One input of a kit form by its kind: text, password, list, multi-list or toggle buttons. It only
// draws; the create, extend and edit forms hold the values.
import Checkbox from '@mui/material/Checkbox';
import ListItemText from '@mui/material/ListItemText';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import FormHelperText from '@mui/material/FormHelperText';
import type { FocusEvent, KeyboardEvent } from 'react';
import { useMessageText } from '../../core/i18n/useMessageText';
import { ChosenChips } from './ChosenChips';
import { list, text } from './shapeRules';
import type { ShapeField } from './types';

export interface ShapeInputProps {
  field: ShapeField;
  id: string;
  value: unknown;
  choices?: readonly unknown[];
  disabled?: boolean;
  /** Still loading its choices: an empty list is not yet "empty". */
  loading?: boolean;
  /** A message shown under the input in the error colour. */
  error?: string;
  onChange: (value: unknown) => void;
  onBlur?: (event?: FocusEvent) => void;
  onKeyDown?: (event: KeyboardEvent) => void;
  /** The form's values, for the fields an empty-list message names. */
  form?: Record<string, unknown>;
}

export function ShapeInput({ field, id, value, choices, disabled = false, loading = false, error, onChange, onBlur, onKeyDown, form }: ShapeInputProps) {
  const msg = useMessageText();
  const offered = (choices ?? (Array.isArray(field.choices) ? field.choices : [])).map(text);
  const choiceText = (choice: string) => (field.choiceLabel ? msg(field.choiceLabel(choice)) : choice);
  // A list that offers nothing but its "none" entry counts as empty.
  const offeredBesidesNone = offered.filter((choice) => field.none === undefined || choice !== field.none);
  const emptyNote = field.emptyKey && !loading && choices !== undefined && offeredBesidesNone.length === 0
    ? msg(field.emptyKey, Object.fromEntries((field.emptyKeyValues ?? []).map((name) => [name, text(form?.[name])])))
    : undefined;
  // A list that loaded empty is an error of its own, told apart from a refusal by its id.
  const helperText = error ?? (emptyNote && <span id={`${id}Empty`}>{emptyNote}</span>);
  const inError = Boolean(error) || emptyNote !== undefined;
  const labelledBy = `${id}Label`;

  if (field.kind === 'toggle') {
    return (
      <>
        <ToggleButtonGroup
          id={id}
          exclusive
          size="small"
          value={text(value)}
          disabled={disabled || field.readOnly}
          aria-labelledby={labelledBy}
          onChange={(_event, next: string | null) => {
            if (next !== null) onChange(next);
          }}
        >
          {offered.map((choice) => <ToggleButton key={choice} value={choice}>{choiceText(choice)}</ToggleButton>)}
        </ToggleButtonGroup>
        {helperText && <FormHelperText error={inError}>{helperText}</FormHelperText>}
      </>
    );
  }

  if (field.kind === 'multi') {
    const chosen = list(value);
    // Loaded and empty: nothing to choose, and no value for the field either.
    const nothingOffered = !loading && choices !== undefined && offered.length === 0;
    return (
      <TextField
        id={id}
        select
        fullWidth
        size="small"
        value={chosen}
        disabled={disabled || field.readOnly || nothingOffered}
        error={inError}
        helperText={helperText}
        onChange={(event) => onChange(list(event.target.value))}
        slotProps={{
          select: {
            multiple: true,
            displayEmpty: true,
            labelId: labelledBy,
            renderValue: (selected) => (
              <ChosenChips id={id} chosen={list(selected)} nothingOffered={nothingOffered && !field.emptyKey} label={choiceText} />
            ),
          },
        }}
      >
        {offered.map((choice) => (
          <MenuItem key={choice} value={choice}>
            <Checkbox size="small" checked={chosen.includes(choice)} sx={{ py: 0 }} />
            <ListItemText primary={choiceText(choice)} />
          </MenuItem>
        ))}
      </TextField>
    );
  }

  if (field.kind === 'list') {
    // A value the list does not offer shows as nothing chosen.
    const shown = offered.includes(text(value)) ? text(value) : '';
    return (
      <TextField
        id={id}
        select
        fullWidth
        size="small"
        value={shown}
        disabled={disabled || field.readOnly}
        error={inError}
        helperText={helperText}
        onChange={(event) => onChange(event.target.value)}
        slotProps={{
          select: {
            // An empty "none" entry still shows its label when chosen.
            displayEmpty: field.none === '',
            labelId: labelledBy,
          },
        }}
      >
        {offered.map((choice) => <MenuItem key={choice} value={choice}>{choiceText(choice)}</MenuItem>)}
      </TextField>
    );
  }

  // Suggestions of a free-text field: the browser's own list under the input.
  const suggestions = field.kind === 'text' && field.suggest && offered.length > 0 ? `${id}Suggestions` : undefined;
  return (
    <>
      <TextField
        id={id}
        fullWidth
        size="small"
        type={field.kind === 'password' ? 'password' : field.inputType ?? 'text'}
        autoComplete={field.kind === 'password' ? 'new-password' : 'off'}
        value={text(value)}
        disabled={disabled}
        error={inError}
        helperText={helperText}
        onChange={(event) => onChange(event.target.value)}
        onBlur={onBlur}
        onKeyDown={onKeyDown}
        slotProps={{ input: { readOnly: field.readOnly }, htmlInput: { list: suggestions } }}
      />
      {suggestions && <datalist id={suggestions}>{offered.map((choice) => <option key={choice} value={choice} />)}</datalist>}
    </>
  );
}
