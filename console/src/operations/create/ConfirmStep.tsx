// Confirm step: the warnings the node's validation collected, then the kit's summary.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import { useEffect, type ComponentType } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { clearAllFormError, clearError } from '../../core/notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { createWarningsSelector } from '../kitform/accessors';
import { createFormActions } from '../kitform/createFormSlice';

export function ValidationWarnings() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const warnings = useAppSelector(createWarningsSelector);
  if (warnings.length === 0) return null;
  return (
    <Alert id="createValidationWarnings" severity="warning" onClose={() => dispatch(createFormActions.clearValidationWarning())}>
      <AlertTitle><Message id="Warning" elementId="createValidationWarningsTitle" /></AlertTitle>
      {warnings.map((warning, index) => (
        <Box key={index} className="validationWarning" sx={{ mb: 0.5 }}>
          <div>{`[${warning.node}]: ${msg(warning.title)}`}</div>
          {warning.message.split(/\r?\n/).map((line, lineIndex) => (
            <Box key={lineIndex} sx={{ pl: 2, whiteSpace: 'pre-wrap' }}>{lineIndex === 0 ? `[response]: ${line}` : line}</Box>
          ))}
        </Box>
      ))}
    </Alert>
  );
}

export function ConfirmStep({ Summary }: { Summary: ComponentType }) {
  const dispatch = useAppDispatch();
  useEffect(() => {
    dispatch(clearError());
    dispatch(clearAllFormError());
  }, [dispatch]);
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <ValidationWarnings />
      <Summary />
    </Box>
  );
}
