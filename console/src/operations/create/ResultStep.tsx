// Result step: in progress while anything loads, then the outcome over the streamed output.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { useAppSelector } from '../../core/store/hooks';
import { ProgressBox } from '../actions/ProgressBox';
import { createProgressEventSelector } from '../kitform/accessors';

export function ResultStep({ loading, success }: { loading: boolean; success: boolean }) {
  const output = useAppSelector(createProgressEventSelector);
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      {loading ? (
        <Typography id="createResultInProgress"><Message id="InProgress" /></Typography>
      ) : (
        <Alert severity={success ? 'success' : 'error'} id={success ? 'createResultSuccess' : 'createResultError'}>
          <AlertTitle><Message id={success ? 'Success' : 'Error'} elementId="createResultTitle" /></AlertTitle>
          <Message id={success ? 'CreateResourceSuccess' : 'CreateResourceFailed'} elementId="createResultText" />
        </Alert>
      )}
      {output ? <ProgressBox selector={createProgressEventSelector} /> : null}
    </Box>
  );
}
