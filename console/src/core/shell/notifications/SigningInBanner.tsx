// Lists the servers whose sign-in is running.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import { signingInServersSelector } from '../../auth/userSelectors';
import { Message } from '../../i18n/Message';
import { useAppSelector } from '../../store/hooks';

export function SigningInBanner() {
  const servers = useAppSelector(signingInServersSelector);
  if (servers.length === 0) return null;
  return (
    <Alert id="signingInNotification" severity="info" sx={{ mb: 1 }}>
      <AlertTitle><Message id="SigningIn" elementId="signingInNotificationTitle" /></AlertTitle>
      {servers.join(', ')}
    </Alert>
  );
}
