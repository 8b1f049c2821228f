// Select step of the edit-properties dialog: the signed-in server and one of its resources.
import Box from '@mui/material/Box';
import FormControl from '@mui/material/FormControl';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { FormRow } from '../actions/FormRow';

export interface EditSelectStepProps {
  servers: string[];
  server: string;
  tags: string[];
  tag: string;
  onPickServer: (server: string) => void;
  onPickTag: (tag: string) => void;
}

function Tip({ textKey }: { textKey: string }) {
  const msg = useMessageText();
  return (
    <Tooltip title={msg(textKey)}>
      <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(textKey)} sx={{ ml: 0.5, verticalAlign: 'middle' }} />
    </Tooltip>
  );
}

export function EditSelectStep({ servers, server, tags, tag, onPickServer, onPickTag }: EditSelectStepProps) {
  const noResource = tags.length === 0 || !tags.includes(tag);
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography>
        <Message id="EditPropertiesSelectInfo" />
        <Tip textKey="EditPropertiesInfo" />
      </Typography>
      <FormRow labelKey="EditPropertiesServer">
        <Box sx={{ display: 'flex', alignItems: 'center' }}>
          <FormControl size="small" fullWidth>
            <Select
              id="editPropertiesServerSelect"
              value={servers.includes(server) ? server : ''}
              onChange={(event) => onPickServer(String(event.target.value))}
              labelId="EditPropertiesServerLabel"
            >
              {servers.map((name) => <MenuItem key={name} value={name}>{name}</MenuItem>)}
            </Select>
          </FormControl>
          <Tip textKey="EditPropertiesServerInfo" />
        </Box>
      </FormRow>
      <FormRow labelKey="EditPropertiesResource">
        {tags.length > 0 && (
          <Box sx={{ display: 'flex', alignItems: 'center' }}>
            <FormControl size="small" fullWidth error={noResource}>
              <Select
                id="editPropertiesResourceSelect"
                value={tags.includes(tag) ? tag : ''}
                onChange={(event) => onPickTag(String(event.target.value))}
                labelId="EditPropertiesResourceLabel"
              >
                {tags.map((name) => <MenuItem key={name} value={name}>{name}</MenuItem>)}
              </Select>
            </FormControl>
            <Tip textKey="EditPropertiesResourceInfo" />
          </Box>
        )}
        {noResource && (
          <Typography color="error" variant="body2" sx={{ mt: 0.5 }}>
            <Message id="NoValidEditableResource" elementId="noValidEditableResource" />
          </Typography>
        )}
      </FormRow>
    </Box>
  );
}
