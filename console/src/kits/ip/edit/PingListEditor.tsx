// The ping list of the subnet: removable entries in a scrolling box, and a field with an add
// button for a new address (only characters of an address can be typed).
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Chip from '@mui/material/Chip';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { pingEntryError, pingEntryText } from '../ipRules';

export interface PingListEditorProps {
  subnet: string;
  list: string[];
  onChange: (list: string[]) => void;
}

export function PingListEditor({ subnet, list, onChange }: PingListEditorProps) {
  const msg = useMessageText();
  const [entry, setEntry] = useState('');
  const [problem, setProblem] = useState<string | undefined>();

  const add = () => {
    const error = pingEntryError(entry, list);
    if (error) {
      setProblem(msg(error.id));
      return;
    }
    onChange([...list, entry]);
    setEntry('');
  };

  return (
    <Box id="ipEditPingList">
      <Typography sx={{ fontWeight: 'bold' }}>
        <Message id="IP_PingListWithSubnet" values={{ subnet }} elementId="ipEditPingListLabel" />
      </Typography>
      <Box
        id="ipEditPingEntries"
        role="list"
        aria-labelledby="ipEditPingListLabel"
        sx={{ maxHeight: 200, overflowY: 'auto', display: 'flex', flexWrap: 'wrap', gap: 0.5, my: 1 }}
      >
        {list.map((address) => (
          <Chip
            key={address}
            role="listitem"
            className="ipPingEntry"
            data-address={address}
            label={address}
            onDelete={() => onChange(list.filter((item) => item !== address))}
            deleteIcon={<span aria-label={msg('IP_RemovePingAddress', { address })} role="button">✕</span>}
          />
        ))}
      </Box>
      <Box sx={{ display: 'flex', gap: 1, alignItems: 'flex-start' }}>
        <TextField
          id="ipEditPingEntry"
          size="small"
          label={msg('IP_NewPingAddress')}
          value={entry}
          error={Boolean(problem)}
          helperText={problem}
          onChange={(event) => {
            setEntry(pingEntryText(event.target.value));
            setProblem(undefined);
          }}
          onKeyDown={(event) => {
            if (event.key === 'Enter') add();
          }}
        />
        <Button id="ipEditPingAdd" variant="outlined" onClick={add}><Message id="IP_AddPingAddress" /></Button>
      </Box>
    </Box>
  );
}
