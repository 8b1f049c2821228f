// Tells the user that their language's catalog could not be fetched and English is shown.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import { useCatalogFailure } from './I18nProvider';
import { Message } from './Message';

export function CatalogFailureNotice() {
  const failure = useCatalogFailure();
  if (!failure) return null;
  return (
    <Box sx={{ position: 'fixed', left: 16, bottom: 16, maxWidth: 480, zIndex: (theme) => theme.zIndex.snackbar }}>
      <Alert id="catalogFailedNotification" severity="error" variant="filled" onClose={failure.dismiss}>
        <Message id="FetchCatalogFailed" />
        <div>[response]: {failure.detail}</div>
      </Alert>
    </Box>
  );
}
