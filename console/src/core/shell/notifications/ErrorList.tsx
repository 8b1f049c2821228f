// The error box: every error notification and then every form's errors.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import { Message } from '../../i18n/Message';
import { useMessageText } from '../../i18n/useMessageText';
import { clearAllFormError, clearError, errorSelector, formErrorSelector } from '../../notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { errorLines } from './errorLines';

export function ErrorList() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const errors = useAppSelector(errorSelector);
  const formErrors = useAppSelector(formErrorSelector);
  if (errors.length === 0) return null;
  const all = [...errors, ...Object.values(formErrors).flat()];
  const close = () => {
    dispatch(clearError());
    dispatch(clearAllFormError());
  };
  return (
    <Alert id="errorNotification" severity="error" onClose={close} sx={{ mb: 1 }}>
      <AlertTitle><Message id="Error" elementId="errorNotificationTitle" /></AlertTitle>
      {all.map((error, index) => {
        const lines = errorLines(error, msg);
        return (
          <Box key={`${error.node}-${error.name}-${index}`} className="errorEntry" sx={{ mb: 0.5 }}>
            <div>{lines.heading}</div>
            {lines.details.map((line, lineIndex) => (
              <Box key={lineIndex} sx={{ pl: 2, whiteSpace: 'pre-wrap' }}>{line}</Box>
            ))}
          </Box>
        );
      })}
    </Alert>
  );
}
