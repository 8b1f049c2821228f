// The SAP HANA actions (takeover with handshake, stop all databases, force in service): Confirm,
// then Result with the node's streamed output.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { addError, clearError } from '../../../core/notifications/notificationsSlice';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { OperationDialog, type OperationStep } from '../../../operations/actions/OperationDialog';
import { ProgressBox } from '../../../operations/actions/ProgressBox';
import { useResetAfterClose } from '../../../operations/actions/useResetAfterClose';
import type { KitActionProps } from '../../../views/menus/kitActions';
import { ACTION_KEYS, actionBody, isHanaAction, missingActionInputs, type HanaAction } from '../hanaRules';
import { executeHanaResourceAction, hanaActionActions, hanaActionSelector } from './hanaActionStore';

const STEPS: OperationStep[] = [
  { key: 'CONFIRM', labelKey: 'Confirm' },
  { key: 'RESULT', labelKey: 'Result' },
];
const PREFIX = 'HanaResourceAction';

function ConfirmStep({ action, values }: { action: HanaAction; values: Record<string, string> }) {
  if (action === 'stop-all-dbs') return <Typography id="hanaActionConfirm"><Message id="HanaConfirmStopAllDbs" values={values} /></Typography>;
  const [alert, confirm] = action === 'takeover-with-handshake'
    ? ['HanaAlertTakeoverWithHandshake', 'HanaConfirmTakeoverWithHandshake']
    : ['HanaAlertForceOnline', 'HanaConfirmForceOnline'];
  return (
    <Box>
      <Alert id="hanaActionAlert" severity="warning" sx={{ mb: 1 }}><Message id={alert} values={values} /></Alert>
      <Typography id="hanaActionConfirm"><Message id={confirm} values={values} /></Typography>
    </Box>
  );
}

function ResultStep({ action, values, running }: { action: HanaAction; values: Record<string, string>; running: boolean }) {
  const { status } = useAppSelector(hanaActionSelector);
  const keys = ACTION_KEYS[action];
  return (
    <Box>
      {running || status === 'INPROGRESS' ? (
        <Typography id="hanaActionInProgress" sx={{ mb: 1 }}><Message id={keys.inProgress} values={values} /></Typography>
      ) : status === 'SUCCESS' ? (
        <Alert id="hanaActionSuccess" severity="success" sx={{ mb: 1 }}><Message id={keys.success} values={values} /></Alert>
      ) : (
        <Alert id="hanaActionFailed" severity="error" sx={{ mb: 1 }}><Message id={keys.failure} values={values} /></Alert>
      )}
      <ProgressBox selector={(state) => hanaActionSelector(state).output} />
    </Box>
  );
}

export function HanaActionDialog({ open, server, resource, type, onCancel, onReload }: KitActionProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { status, busy } = useAppSelector(hanaActionSelector);
  const [step, setStep] = useState(0);
  const [running, setRunning] = useState(false);
  const reloaded = useRef(false);
  const action = isHanaAction(type) ? type : undefined;
  const missing = missingActionInputs(action, server, resource);

  useEffect(() => {
    if (!open) return;
    setStep(0);
    setRunning(false);
    reloaded.current = false;
    if (missing) {
      dispatch(addError({
        name: 'HanaResourceActionInitializeError',
        message: msg('HanaResourceActionInitializeErrorMessage', { keys: missing }),
        node: server || 'Server is undefined.',
      }));
      return;
    }
    dispatch(hanaActionActions.setFormValue({ server, resource, type }));
  }, [open, server, resource, type, missing, msg, dispatch]);

  useResetAfterClose(open, () => dispatch(hanaActionActions.reset()));

  useEffect(() => {
    if (step !== 1 || running || status === 'INPROGRESS' || reloaded.current) return;
    reloaded.current = true;
    onReload();
  }, [step, running, status, onReload]);

  const execute = async () => {
    if (!action) return;
    dispatch(clearError());
    setStep(1);
    setRunning(true);
    await dispatch(executeHanaResourceAction({ server, tag: resource, action, requestBody: actionBody(action, server) }));
    setRunning(false);
  };

  const values = { resource, server };
  const loading = busy > 0 || running;
  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );
  const actions = step === 1 ? button('CloseButton', 'Close', onCancel, loading, true) : (
    <>
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, loading)}
      {action && button('ExecuteButton', ACTION_KEYS[action].execute, () => void execute(), loading || Boolean(missing), true)}
    </>
  );

  return (
    <OperationDialog
      open={open}
      idPrefix={PREFIX}
      titleKey={action ? ACTION_KEYS[action].title : 'HanaUnknownResourceAction'}
      steps={STEPS}
      activeStep={step}
      busy={loading}
      status={step === 1 && !running ? status : undefined}
      closeDisabled={loading}
      onClose={onCancel}
      actions={actions}
    >
      <ErrorList />
      {action && !missing && step === 0 && <ConfirmStep action={action} values={values} />}
      {action && step === 1 && <ResultStep action={action} values={values} running={running} />}
    </OperationDialog>
  );
}
