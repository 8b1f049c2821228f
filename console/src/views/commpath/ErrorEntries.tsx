// The error notifications as plain lines: "[node]: " followed by the message and its detail.
import Box from '@mui/material/Box';
import { useMessageText } from '../../core/i18n/useMessageText';
import { errorSelector } from '../../core/notifications/notificationsSlice';
import { useAppSelector } from '../../core/store/hooks';

export function ErrorEntries() {
  const msg = useMessageText();
  const errors = useAppSelector(errorSelector);
  return (
    <Box id="operationErrors">
      {errors.map((error, index) => (
        <Box key={index} className="operationError" sx={{ whiteSpace: 'pre-wrap' }}>
          {`[${error.node}]: ${msg(error.name)} ${error.message}`}
        </Box>
      ))}
    </Box>
  );
}
