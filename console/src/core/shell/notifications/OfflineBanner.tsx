// Warns while the browser reports being offline.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import CloudOffIcon from '@mui/icons-material/CloudOff';
import { useEffect, useState } from 'react';
import { Message } from '../../i18n/Message';

// Its own English text is the key; no catalog holds it, so it shows as it stands.
const OFFLINE_TEXT_KEY = 'Your network is unavailable. Please check your internet connection.';

export function useOnline(): boolean {
  const [online, setOnline] = useState(() => (typeof navigator === 'undefined' ? true : navigator.onLine));
  useEffect(() => {
    const up = () => setOnline(true);
    const down = () => setOnline(false);
    window.addEventListener('online', up);
    window.addEventListener('offline', down);
    return () => {
      window.removeEventListener('online', up);
      window.removeEventListener('offline', down);
    };
  }, []);
  return online;
}

export function OfflineBanner() {
  if (useOnline()) return null;
  return (
    <Alert id="offlineNotification" severity="warning" icon={<CloudOffIcon />} sx={{ mb: 1 }}>
      <AlertTitle><Message id="Offline" /></AlertTitle>
      <Message id={OFFLINE_TEXT_KEY} elementId="offlineMessage" />
    </Alert>
  );
}
