// The "Resource" choice among the selected server's tags; a value outside the list shows as empty.
import Box from '@mui/material/Box';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import { Message } from '../../core/i18n/Message';
import { InfoMark } from '../server/InfoMark';

export interface ResourceSelectorProps {
  tags: string[];
  value: string;
  onChange: (tag: string) => void;
}

export function ResourceSelector({ tags, value, onChange }: ResourceSelectorProps) {
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 2 }}>
      <Box sx={{ minWidth: 140 }}>
        <Message id="Resource" elementId="resourceSelect-label" />
        <InfoMark textKey="ResourceInfo" />
      </Box>
      <TextField
        select
        size="small"
        id="resourceSelect"
        value={tags.includes(value) ? value : ''}
        onChange={(event) => onChange(event.target.value)}
        sx={{ minWidth: 240 }}
        slotProps={{ select: { labelId: 'resourceSelect-label' } }}
      >
        {tags.map((tag) => (
          <MenuItem key={tag} value={tag} className="resourceOption" data-tag={tag}>{tag}</MenuItem>
        ))}
      </TextField>
    </Box>
  );
}
