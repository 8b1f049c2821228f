// Select step: the server drop-down and the multiple choice of offered resources.
import Box from '@mui/material/Box';
import Checkbox from '@mui/material/Checkbox';
import Chip from '@mui/material/Chip';
import FormControl from '@mui/material/FormControl';
import ListItemText from '@mui/material/ListItemText';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { FormRow } from '../FormRow';
import { NoResourceMessage, ServerRow } from '../ServerRow';
import type { InOutActionType } from './selection';

export interface SelectStepProps {
  /** Stem of the step's message keys; Delete Resource shares this step. */
  actionType: InOutActionType | 'DeleteResource';
  serverList: string[];
  server: string;
  offered: string[];
  selected: string[];
  noResource: boolean;
  fixedSelection: boolean;
  onPickServer: (server: string) => void;
  onSelect: (tags: string[]) => void;
}

export function SelectedChips({ tags }: { tags: string[] }) {
  if (tags.length === 0) {
    return <Typography component="span" sx={{ fontStyle: 'italic' }}><Message id="None" elementId="actionNoResourceSelected" /></Typography>;
  }
  return (
    <Box sx={{ display: 'flex', flexWrap: 'wrap', gap: 0.5 }}>
      {tags.map((tag) => <Chip key={tag} label={tag} variant="outlined" size="small" />)}
    </Box>
  );
}

export function SelectStep({
  actionType, serverList, server, offered, selected, noResource, fixedSelection, onPickServer, onSelect,
}: SelectStepProps) {
  const resourceDisabled = !server || noResource || offered.length === 0;
  // The order of picking is kept (the first picked is the operation's resource); only offered tags count.
  const offeredOnly = (tags: string[]) => tags.filter((tag) => offered.includes(tag));
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography><Message id={`${actionType}SelectInfo`} /></Typography>
      <ServerRow serverList={serverList} server={server} onPickServer={onPickServer} />
      <FormRow labelKey="Resource">
        {fixedSelection ? (
          <Typography id="actionResourceFixed">{selected.join(', ')}</Typography>
        ) : (
          <FormControl size="small" fullWidth disabled={resourceDisabled} error={noResource}>
            <Select
              id="actionResourceSelect"
              multiple
              displayEmpty
              value={selected}
              onChange={(event) => {
                const value = event.target.value;
                onSelect(offeredOnly(typeof value === 'string' ? value.split(',') : value));
              }}
              renderValue={(tags) => <SelectedChips tags={tags} />}
            >
              {offered.map((tag) => (
                <MenuItem key={tag} value={tag}>
                  <Checkbox size="small" checked={selected.includes(tag)} />
                  <ListItemText primary={tag} />
                </MenuItem>
              ))}
            </Select>
          </FormControl>
        )}
        {noResource && <NoResourceMessage actionType={actionType} server={server} />}
      </FormRow>
    </Box>
  );
}
