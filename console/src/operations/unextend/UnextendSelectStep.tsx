// Unextend's Select step: the server drop-down and one root group of that server (fixed text when
// the dialog was opened from a hierarchy row).
import Box from '@mui/material/Box';
import FormControl from '@mui/material/FormControl';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { FormRow } from '../actions';
import { NoResourceMessage, ServerRow } from '../actions/ServerRow';

export interface UnextendSelectStepProps {
  serverList: string[];
  server: string;
  offered: string[];
  group: string;
  noResource: boolean;
  fixedSelection: boolean;
  onPickServer: (server: string) => void;
  onSelect: (group: string) => void;
}

export function UnextendSelectStep({
  serverList, server, offered, group, noResource, fixedSelection, onPickServer, onSelect,
}: UnextendSelectStepProps) {
  const disabled = !server || noResource || offered.length === 0;
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography><Message id="UnextendSelectInfo" /></Typography>
      <ServerRow serverList={serverList} server={server} onPickServer={onPickServer} />
      <FormRow labelKey="Resource">
        {fixedSelection ? (
          <Typography id="actionResourceFixed" sx={{ pt: 0.5 }}>{group}</Typography>
        ) : (
          <FormControl size="small" fullWidth disabled={disabled} error={noResource}>
            <Select
              id="actionResourceSelect"
              labelId="ResourceLabel"
              value={offered.includes(group) ? group : ''}
              onChange={(event) => onSelect(String(event.target.value))}
              displayEmpty
            >
              {offered.map((text) => <MenuItem key={text} value={text}>{text}</MenuItem>)}
            </Select>
          </FormControl>
        )}
        {noResource && <NoResourceMessage actionType="Unextend" server={server} />}
      </FormRow>
    </Box>
  );
}
