// The Select step's server row and its no-resource message, shared by the resource actions.
import FormControl from '@mui/material/FormControl';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { FormRow } from './FormRow';

export function ServerRow({ serverList, server, onPickServer }: { serverList: string[]; server: string; onPickServer: (server: string) => void }) {
  return (
    <FormRow labelKey="Server">
      <FormControl size="small" fullWidth>
        <Select
          id="actionServerSelect"
          labelId="ServerLabel"
          value={serverList.includes(server) ? server : ''}
          onChange={(event) => onPickServer(String(event.target.value))}
          displayEmpty
        >
          {serverList.map((name) => <MenuItem key={name} value={name}>{name}</MenuItem>)}
        </Select>
      </FormControl>
    </FormRow>
  );
}

/** "<action>SelectError": the chosen server has nothing the action can take. */
export function NoResourceMessage({ actionType, server }: { actionType: string; server: string }) {
  return (
    <Typography color="error" variant="body2" sx={{ mt: 0.5 }}>
      <Message id={`${actionType}SelectError`} values={{ server }} elementId="actionSelectError" />
    </Typography>
  );
}
