// Reorder priorities: the priority of a resource on each server of its equivalency group is
// edited, checked and sent; the node's output streams into the result.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { OperationDialog, type OperationStep } from '../actions/OperationDialog';
import { ProgressBox } from '../actions/ProgressBox';
import { useResetAfterClose } from '../actions/useResetAfterClose';
import { ReorderTable } from './ReorderTable';
import { isExecutable, prioritiesBody, type PriorityRow } from './reorderRows';
import { reorderActions, reorderProgressEventSelector, reorderProperties, reorderSelector } from './reorderSlice';

export interface ReorderPrioritiesDialogProps {
  open: boolean;
  server: string;
  resource: string;
  /** The equivalency rows, sorted by priority. */
  properties: PriorityRow[];
  onCancel: () => void;
  onReload: () => void;
}

const PREFIX = 'ReorderPriority';
const STEPS: OperationStep[] = [
  { key: 'EDIT', labelKey: 'ReorderPriority' },
  { key: 'RESULT', labelKey: 'Result' },
];

export function ReorderPrioritiesDialog({ open, server, resource, properties, onCancel, onReload }: ReorderPrioritiesDialogProps) {
  const dispatch = useAppDispatch();
  const { propertiesFormValue, executable } = useAppSelector(reorderSelector);
  const { inputValues, originalValues, progressStatus, actionStatus } = propertiesFormValue;
  const [activeStep, setActiveStep] = useState(0);
  const running = useRef(false);
  const executing = progressStatus === 'EXECUTING';
  const terminated = progressStatus === 'TERMINATED';

  // Each opening starts on the form with the rows as given.
  useEffect(() => {
    if (!open) return;
    setActiveStep(0);
    dispatch(reorderActions.setPropertiesInputValues(properties));
    dispatch(reorderActions.setPropertiesOriginalValues(properties));
    // Only on opening: later changes of the page's rows must not overwrite what is being edited.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  useEffect(() => {
    dispatch(reorderActions.setExecutable(isExecutable(inputValues, originalValues)));
  }, [dispatch, inputValues, originalValues]);

  useResetAfterClose(open, () => dispatch(reorderActions.clearAll()));

  const execute = async () => {
    if (running.current) return;
    running.current = true;
    dispatch(reorderActions.setPropertiesProgressStatus('EXECUTING'));
    setActiveStep(1);
    dispatch(reorderActions.clearProgressEvent());
    await dispatch(reorderProperties({ server, tag: resource, requestBody: prioritiesBody(inputValues) }));
    dispatch(reorderActions.setPropertiesProgressStatus('TERMINATED'));
    running.current = false;
    onReload();
  };

  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );

  const firstTag = inputValues[0]?.tag ?? resource;
  return (
    <OperationDialog
      open={open}
      idPrefix={PREFIX}
      titleKey="EditProperties"
      steps={STEPS}
      activeStep={activeStep}
      busy={executing}
      status={terminated ? actionStatus : undefined}
      closeDisabled={executing}
      onClose={onCancel}
      actions={activeStep === 0 ? (
        <>
          <Box sx={{ flexGrow: 1 }} />
          {button('CancelButton', 'Cancel', onCancel, false)}
          {button('ExecuteButton', 'Execute', () => void execute(), !executable, true)}
        </>
      ) : button('CloseButton', 'Close', onCancel, !terminated, true)}
    >
      {activeStep === 0 ? (
        <ReorderTable rows={inputValues} onChange={(rows) => dispatch(reorderActions.setPropertiesInputValues(rows))} />
      ) : (
        <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
          {!terminated && <Typography id="reorderInProgress"><Message id="ReorderPropertiesInProgressInfo" /></Typography>}
          {terminated && actionStatus === 'SUCCESS' && (
            <Alert id="reorderResultSuccess" severity="success">
              <AlertTitle><Message id="Success" elementId="reorderResultSuccessTitle" /></AlertTitle>
              <Message id="ReorderPropertiesSuccessInfo" values={{ tag: firstTag }} />
            </Alert>
          )}
          {terminated && actionStatus !== 'SUCCESS' && (
            <Alert id="reorderResultFailed" severity="error">
              <AlertTitle><Message id="Error" elementId="reorderResultFailedTitle" /></AlertTitle>
              <Message id="ReorderPropertiesFailedInfo" values={{ tag: firstTag }} />
            </Alert>
          )}
          <ProgressBox selector={reorderProgressEventSelector} fitHeight />
        </Box>
      )}
    </OperationDialog>
  );
}
