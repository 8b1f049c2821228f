// Execute and Result steps: the in-progress text or the outcome alert, over the live output.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { qvActionsProgressEventSelector } from '../../../core/store/qv/qvSelectors';
import type { OperationStatus } from '../../../core/api/statusLine';
import { ProgressBox } from '../ProgressBox';

/** `actionType` is the stem of the step's message keys (InService, Unextend, ...). */
export function ExecuteStep({ actionType }: { actionType: string }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography><Message id={`${actionType}InProgressInfo`} /></Typography>
      <ProgressBox selector={qvActionsProgressEventSelector} />
    </Box>
  );
}

export interface ResultStepProps {
  actionType: string;
  status?: OperationStatus;
  server: string;
  selected: string[];
  /** The node's refusal, shown under the failure text when the request itself was refused. */
  detail?: string;
}

export function ResultStep({ actionType, status, server, selected, detail }: ResultStepProps) {
  const values = { server, resource: selected.join(', ') };
  const success = status === 'SUCCESS';
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Alert severity={success ? 'success' : 'error'} id={success ? 'actionResultSuccess' : 'actionResultError'}>
        <AlertTitle><Message id={success ? 'Success' : 'Error'} elementId="actionResultTitle" /></AlertTitle>
        <Message id={`${actionType}${success ? 'SuccessInfo' : 'FailedInfo'}`} values={values} elementId="actionResultText" />
        {!success && detail && <Typography id="actionResultDetail" variant="body2" sx={{ mt: 1, whiteSpace: 'pre-wrap' }}>{detail}</Typography>}
      </Alert>
      <ProgressBox selector={qvActionsProgressEventSelector} />
    </Box>
  );
}
