// A selection list of the node's choices for a kit field, with the kit's text for an empty list.
import FormControl from '@mui/material/FormControl';
import FormHelperText from '@mui/material/FormHelperText';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';

export interface ChoiceListProps {
  id: string;
  labelId: string;
  value: string;
  choices: readonly string[];
  onChange: (value: string) => void;
  disabled?: boolean;
  /** Shown under the list when it is empty and this is set. */
  emptyText?: string;
  error?: string;
}

export function ChoiceList({ id, labelId, value, choices, onChange, disabled = false, emptyText, error }: ChoiceListProps) {
  const helper = error ?? (choices.length === 0 ? emptyText : undefined);
  return (
    <FormControl size="small" fullWidth error={Boolean(error)}>
      <Select
        id={id}
        labelId={labelId}
        value={choices.includes(value) ? value : ''}
        disabled={disabled}
        displayEmpty
        onChange={(event) => onChange(String(event.target.value))}
      >
        {choices.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
      </Select>
      {helper && <FormHelperText id={`${id}Helper`}>{helper}</FormHelperText>}
    </FormControl>
  );
}
