// Step Result: the extend's outcome and output.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { ProgressBox } from '../actions/ProgressBox';
import { extendProgressEventSelector } from './extendSlice';
import { OverallErrorBox, useLooseMessage } from './OverallErrorBox';
import type { ExtendWizard } from './useExtendWizard';

export function ResultStep({ wizard, finished, candidatesLeft }: { wizard: ExtendWizard; finished: boolean; candidatesLeft: boolean }) {
  const { form } = wizard;
  const loose = useLooseMessage();
  const values = { template: form.templateResource.server, target: form.targetServer, resource: form.templateResource.tag };
  const overall = Object.entries(form.tagToOverallError);
  let head;
  if (!finished) {
    head = <Typography id="extendInProgress"><Message id="ExtendInProgressInfo" /></Typography>;
  } else if (form.errorMessage && overall.length > 0) {
    head = overall.map(([tag, error]) => <OverallErrorBox key={tag} tag={tag} error={error} titleKey={form.errorMessage} />);
  } else if (form.actionStatus === 'SUCCESS') {
    head = (
      <Alert id="extendResultSuccess" severity="success">
        <AlertTitle><Message id="Success" elementId="extendResultSuccessTitle" /></AlertTitle>
        <Message id="ExtendSuccessInfo" values={values} />
      </Alert>
    );
  } else {
    head = (
      <Alert id="extendResultError" severity="error">
        <AlertTitle>{form.errorMessage ? <Message id="SomeError" elementId="extendResultErrorTitle" /> : <Message id="Error" elementId="extendResultErrorTitle" />}</AlertTitle>
        {form.errorMessage ? loose(form.errorMessage) : <Message id="ExtendFailedInfo" values={values} />}
      </Alert>
    );
  }
  return (
    <Box id="extendResultStep">
      <Box sx={{ mb: 1 }}>{head}</Box>
      <ProgressBox selector={extendProgressEventSelector} />
      {finished && form.actionStatus === 'SUCCESS' && candidatesLeft && (
        <Typography id="extendContinueInfo" sx={{ mt: 1 }}><Message id="ExtendContinueInfo" /></Typography>
      )}
    </Box>
  );
}
