// A list of the node's choices; once loaded empty it shows the kit's not-found text under it, and
// a refusal of the node's validation for the shown value.
import FormHelperText from '@mui/material/FormHelperText';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import { useMessageText } from '../../../core/i18n/useMessageText';

export interface ChoiceListProps {
  id: string;
  value: string;
  choices: unknown[] | undefined;
  /** Its choices are being loaded: an empty list is not yet "not found". */
  busy: boolean;
  disabled: boolean;
  emptyKey?: string;
  refusal?: string;
  /** The text of a choice when it differs from the value. */
  choiceText?: (choice: string) => string;
  onChange: (value: string) => void;
}

export function ChoiceList({ id, value, choices, busy, disabled, emptyKey, refusal, choiceText = (c) => c, onChange }: ChoiceListProps) {
  const msg = useMessageText();
  const offered = (choices ?? []).map(String);
  const empty = !busy && choices !== undefined && offered.length === 0;
  return (
    <>
      <TextField
        id={id}
        select
        fullWidth
        size="small"
        value={offered.includes(value) ? value : ''}
        disabled={disabled || busy || offered.length === 0}
        error={(empty && emptyKey !== undefined) || refusal !== undefined}
        helperText={refusal}
        onChange={(event) => onChange(event.target.value)}
        slotProps={{ select: { inputProps: { 'aria-labelledby': `${id}Label` } } }}
      >
        {offered.map((choice) => <MenuItem key={choice} value={choice}>{choiceText(choice)}</MenuItem>)}
      </TextField>
      {empty && emptyKey && <FormHelperText error id={`${id}Empty`}>{msg(emptyKey)}</FormHelperText>}
    </>
  );
}
