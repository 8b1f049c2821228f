// Confirm step of Unextend and Delete Resource: the server and what goes, one line per entry.
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { FormRow } from '../actions';
import type { RemovalActionType } from './choices';

export function RemovalConfirmStep({ actionType, server, selected }: { actionType: RemovalActionType; server: string; selected: string[] }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography><Message id={`${actionType}ConfirmInfo`} /></Typography>
      <FormRow labelKey="Server">
        <Typography id="actionConfirmServer" sx={{ pt: 0.5 }}>{server}</Typography>
      </FormRow>
      <FormRow labelKey="Resource">
        <Box id="actionConfirmResources" sx={{ pt: 0.5 }}>
          {selected.map((text) => <Typography key={text}>{text}</Typography>)}
        </Box>
      </FormRow>
    </Box>
  );
}
