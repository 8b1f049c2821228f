// The "LocalServer" choice among the authenticated servers; a value outside the list shows as empty.
import Box from '@mui/material/Box';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import { Message } from '../../core/i18n/Message';
import { InfoMark } from './InfoMark';

export interface ServerSelectorProps {
  servers: string[];
  value: string;
  onChange: (server: string) => void;
  id?: string;
  disabled?: boolean;
}

export function ServerSelector({ servers, value, onChange, id = 'localServerSelect', disabled }: ServerSelectorProps) {
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 2 }}>
      <Box sx={{ minWidth: 140 }}>
        <Message id="LocalServer" elementId={`${id}-label`} />
        <InfoMark textKey="LocalServerInfo" />
      </Box>
      <TextField
        select
        size="small"
        id={id}
        value={servers.includes(value) ? value : ''}
        onChange={(event) => onChange(event.target.value)}
        disabled={disabled}
        sx={{ minWidth: 240 }}
        // Named by the label beside it, followed by the chosen server.
        slotProps={{ select: { labelId: `${id}-label` } }}
      >
        {servers.map((server) => (
          <MenuItem key={server} value={server} className="serverOption" data-server={server}>{server}</MenuItem>
        ))}
      </TextField>
    </Box>
  );
}
