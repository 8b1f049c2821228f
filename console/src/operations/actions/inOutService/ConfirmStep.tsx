// Confirm step of the resource actions: the chosen server and resources, and (In/Out of Service) a
// warning per hierarchy with several roots.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { FormRow } from '../FormRow';

export interface ConfirmStepProps {
  /** Stem of the step's message key ("<action>ConfirmInfo"). */
  actionType: string;
  server: string;
  selected: string[];
  rootGroups?: string[][];
}

export function MultipleRootWarnings({ rootGroups }: { rootGroups: string[][] }) {
  return (
    <>
      {rootGroups.map((roots) => (
        <Alert key={roots.join('\n')} severity="warning" className="multipleRootWarning">
          <AlertTitle><Message id="Warning" elementId="multipleRootWarningTitle" /></AlertTitle>
          <Message id="MultipleRootWarning" elementId="multipleRootWarningText" />
          <ul style={{ margin: 0 }}>
            {roots.map((root) => <li key={root}>{root}</li>)}
          </ul>
        </Alert>
      ))}
    </>
  );
}

export function ConfirmStep({ actionType, server, selected, rootGroups = [] }: ConfirmStepProps) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <Typography><Message id={`${actionType}ConfirmInfo`} /></Typography>
      <FormRow labelKey="Server">
        <Typography id="actionConfirmServer" sx={{ pt: 0.5 }}>{server}</Typography>
      </FormRow>
      <FormRow labelKey="Resource">
        <Box id="actionConfirmResources" sx={{ pt: 0.5 }}>
          {selected.map((tag) => <Typography key={tag}>{tag}</Typography>)}
        </Box>
      </FormRow>
      <MultipleRootWarnings rootGroups={rootGroups} />
    </Box>
  );
}
