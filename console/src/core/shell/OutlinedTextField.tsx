// An outlined text field built from its parts. MUI's TextField also carries a select mode, whose
// menu and popover code would otherwise travel with the sign-in page's first script.
import FormControl from '@mui/material/FormControl';
import InputLabel from '@mui/material/InputLabel';
import OutlinedInput, { type OutlinedInputProps } from '@mui/material/OutlinedInput';

export interface OutlinedTextFieldProps extends Omit<OutlinedInputProps, 'label' | 'id'> {
  id: string;
  label: string;
}

export function OutlinedTextField({ id, label, fullWidth, ...input }: OutlinedTextFieldProps) {
  return (
    <FormControl variant="outlined" fullWidth={fullWidth}>
      <InputLabel htmlFor={id}>{label}</InputLabel>
      <OutlinedInput id={id} label={label} {...input} />
    </FormControl>
  );
}
