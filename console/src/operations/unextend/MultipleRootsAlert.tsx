// The warning shown while Unextend was opened on a resource whose group has several roots: all of
// them would be unextended together.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';

export function MultipleRootsAlert({ resource, group }: { resource: string; group: string }) {
  return (
    <Alert id="UnextendUnextendMultipleRootsAlert" severity="warning" sx={{ mb: 2 }}>
      <AlertTitle><Message id="Warning" elementId="UnextendMultipleRootsTitle" /></AlertTitle>
      <Message id="UnextendMultipleRootsWarning" values={{ resource }} />
      <Typography id="UnextendMultipleRootsGroup" sx={{ mt: 1, fontWeight: 'bold' }}>{group}</Typography>
    </Alert>
  );
}
