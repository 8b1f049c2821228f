// Step Pre-Extend: the node's pre-extend checks with their output.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { ProgressBox } from '../actions/ProgressBox';
import { extendProgressEventSelector } from './extendSlice';
import { OverallErrorBox, useLooseMessage } from './OverallErrorBox';
import type { ExtendWizard } from './useExtendWizard';

export function PreExtendStep({ wizard }: { wizard: ExtendWizard }) {
  const { form } = wizard;
  const loose = useLooseMessage();
  const overall = Object.entries(form.tagToOverallError);
  let head;
  if (form.progressStatus === 'EXECUTING') {
    head = <Typography id="extendPreExtendInProgress"><Message id="PreExtendInProgressInfo" /></Typography>;
  } else if (form.errorMessage && overall.length > 0) {
    head = overall.map(([tag, error]) => <OverallErrorBox key={tag} tag={tag} error={error} titleKey={form.errorMessage} />);
  } else if (form.actionStatus === 'SUCCESS') {
    head = (
      <Alert id="extendPreExtendSuccess" severity="success">
        <AlertTitle><Message id="Success" elementId="extendPreExtendSuccessTitle" /></AlertTitle>
        <Message id="PreExtendSuccessInfo" />
      </Alert>
    );
  } else {
    head = (
      <Alert id="extendPreExtendFailed" severity="error">
        <AlertTitle>{form.errorMessage ? <Message id="SomeError" /> : <Message id="Error" />}</AlertTitle>
        {form.errorMessage ? loose(form.errorMessage) : <Message id="PreExtendFailedInfo" />}
      </Alert>
    );
  }
  return (
    <Box id="extendPreExtendStep">
      <Box sx={{ mb: 1 }}>{head}</Box>
      <ProgressBox selector={extendProgressEventSelector} />
    </Box>
  );
}
