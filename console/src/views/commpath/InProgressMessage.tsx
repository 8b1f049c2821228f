// The in-progress step of the path dialogs: the message and a large spinner.
import Box from '@mui/material/Box';
import CircularProgress from '@mui/material/CircularProgress';
import { Message } from '../../core/i18n/Message';

export function InProgressMessage({ messageId }: { messageId: string }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 2, py: 3 }}>
      <Message id={messageId} />
      <CircularProgress size={64} />
    </Box>
  );
}
