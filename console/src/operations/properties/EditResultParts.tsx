// The parts every edit-properties result view shares: the update in progress, and the failure
// with the notifications behind it.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import CircularProgress from '@mui/material/CircularProgress';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { ErrorList } from '../../core/shell/notifications/ErrorList';

export function EditInProgress() {
  return (
    <Box id="editPropertiesInProgress" sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
      <Typography><Message id="PropertyUpdateInprogress" /></Typography>
      <CircularProgress size={60} aria-busy="true" />
    </Box>
  );
}

export function EditFailed({ id = 'editPropertiesResultFailed', messageKey = 'EditPropertiesFailedInfo', values }: {
  id?: string; messageKey?: string; values: Record<string, string>;
}) {
  return (
    <>
      <ErrorList />
      <Alert id={id} severity="error"><Message id={messageKey} values={values} /></Alert>
    </>
  );
}
