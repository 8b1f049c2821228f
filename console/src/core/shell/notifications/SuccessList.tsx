// The success box.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import { Message } from '../../i18n/Message';
import { useMessageText } from '../../i18n/useMessageText';
import { clearSuccess, successSelector } from '../../notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../store/hooks';

export function SuccessList() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const successes = useAppSelector(successSelector);
  if (successes.length === 0) return null;
  return (
    <Alert id="successNotification" severity="success" onClose={() => dispatch(clearSuccess())} sx={{ mb: 1 }}>
      <AlertTitle><Message id="Success" elementId="successNotificationTitle" /></AlertTitle>
      {successes.map((success, index) => (
        <div key={`${success.node}-${success.name}-${index}`}>{`[${success.node}]: ${msg(success.name)}`}</div>
      ))}
    </Alert>
  );
}
