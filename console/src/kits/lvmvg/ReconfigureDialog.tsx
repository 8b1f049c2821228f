// Volume Group Reconfiguration: the node's lists of devices to add and to remove, its warnings,
// then the streamed reconfiguration and its outcome.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { addError, clearError } from '../../core/notifications/notificationsSlice';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { OperationDialog } from '../../operations/actions/OperationDialog';
import { ProgressBox } from '../../operations/actions/ProgressBox';
import { useResetAfterClose } from '../../operations/actions/useResetAfterClose';
import type { KitActionProps } from '../../views/menus/kitActions';
import {
  RECONFIGURE_ACTION, executeReconfiguration, reconfigureActions, reconfigureFormSelector, reconfigureSelector, validateReconfiguration,
} from './reconfigureStore';

const PREFIX = 'LvmvgReconfiguration';
const STEPS = [{ key: 'CONFIRM', labelKey: 'Confirm' }, { key: 'RESULT', labelKey: 'Result' }];
const STEP = { CONFIRM: 0, RESULT: 1 } as const;

function DeviceList({ id, messageKey, emptyKey, volume, devices }: { id: string; messageKey: string; emptyKey: string; volume: string; devices: string[] }) {
  return (
    <Box id={id} sx={{ mb: 1 }}>
      {devices.length > 0 ? (
        <>
          <Typography><Message id={messageKey} values={{ volume }} elementId={`${id}Heading`} /></Typography>
          <Typography className="lvmDevices" sx={{ pl: 2, fontFamily: 'monospace' }}>{devices.join(', ')}</Typography>
        </>
      ) : (
        <Typography sx={{ fontStyle: 'italic' }}><Message id={emptyKey} elementId={`${id}Empty`} /></Typography>
      )}
    </Box>
  );
}

function ConfirmStep({ loading }: { loading: boolean }) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { warnings } = useAppSelector(reconfigureSelector);
  const form = useAppSelector(reconfigureFormSelector);
  if (loading) return <Typography id="lvmvgInitializing"><Message id="LvmvgReconfigurationInitialization" /></Typography>;
  return (
    <Box>
      {warnings.map((warning) => (
        <Alert
          key={warning}
          severity="warning"
          className="lvmvgWarning"
          sx={{ mb: 1 }}
          slotProps={{ closeButton: { 'aria-label': msg('Close') } }}
          onClose={() => dispatch(reconfigureActions.setWarnings(warnings.filter((w) => w !== warning)))}
        >
          <AlertTitle><Message id="ValidationWarning" elementId={`lvmvgWarningTitle-${warnings.indexOf(warning)}`} /></AlertTitle>
          {warning}
        </Alert>
      ))}
      <DeviceList id="lvmvgAddList" messageKey="LvmReconfigurationAddedMessage" emptyKey="LvmReconfigurationNoAddedChoices" volume={form.tag} devices={form.addList} />
      <DeviceList id="lvmvgDelList" messageKey="LvmReconfigurationDeletedMessage" emptyKey="LvmReconfigurationNoDeletedChoices" volume={form.tag} devices={form.delList} />
    </Box>
  );
}

function ResultStep({ loading }: { loading: boolean }) {
  const { status } = useAppSelector(reconfigureSelector);
  return (
    <Box>
      {loading ? (
        <Typography id="lvmvgReconfigurationInProgress" sx={{ mb: 1 }}><Message id="LvmReconfigurationInProgress" /></Typography>
      ) : status === 'SUCCESS' ? (
        <Alert id="lvmvgReconfigurationSuccess" severity="success" sx={{ mb: 1 }}><Message id="LvmvgReconfigurationSuccess" /></Alert>
      ) : (
        <Alert id="lvmvgReconfigurationFailed" severity="error" sx={{ mb: 1 }}><Message id="LvmvgReconfigurationFailed" /></Alert>
      )}
      <ProgressBox selector={(state) => reconfigureSelector(state).output} />
    </Box>
  );
}

export function ReconfigureDialog({ open, server, resource, onCancel, onReload }: KitActionProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { busy, status } = useAppSelector(reconfigureSelector);
  const form = useAppSelector(reconfigureFormSelector);
  const [step, setStep] = useState<number>(STEP.CONFIRM);
  const reloaded = useRef(false);
  const loading = busy > 0;

  useEffect(() => {
    if (!open) return;
    setStep(STEP.CONFIRM);
    reloaded.current = false;
    dispatch(clearError());
    const missing = [...(server ? [] : ['Server']), ...(resource ? [] : ['Tag'])];
    if (missing.length > 0) {
      dispatch(addError({
        name: 'LvmvgInitializeError', message: msg('LvmvgInitializeErrorMessage', { keys: missing.join(',') }), node: server || 'server is undefined',
      }));
      return;
    }
    void dispatch(validateReconfiguration({ server, tag: resource }));
    // Once per opening for this resource.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, server, resource, dispatch]);

  useResetAfterClose(open, () => {
    dispatch(reconfigureActions.reset());
    setStep(STEP.CONFIRM);
  });

  // The cluster picture is reloaded once the reconfiguration has ended either way.
  useEffect(() => {
    if (step !== STEP.RESULT || loading || status === 'INPROGRESS' || reloaded.current) return;
    reloaded.current = true;
    onReload();
  }, [step, loading, status, onReload]);

  const execute = () => {
    setStep(STEP.RESULT);
    void dispatch(executeReconfiguration({ server: form.server, tag: form.tag, action: RECONFIGURE_ACTION }));
  };

  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );
  const actions = step === STEP.RESULT ? button('CloseButton', 'Close', onCancel, loading, true) : (
    <>
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, loading)}
      {button('ExecuteButton', 'Execute', execute, loading || !form.isValid, true)}
    </>
  );

  return (
    <OperationDialog
      open={open}
      idPrefix={PREFIX}
      titleKey="LvmvgReconfiguration"
      steps={STEPS}
      activeStep={step}
      busy={loading}
      status={step === STEP.RESULT && !loading ? status : undefined}
      closeDisabled={loading}
      onClose={onCancel}
      actions={actions}
      dialogId="lvmvgReconfigurationDialog"
    >
      <ErrorList />
      {step === STEP.CONFIRM && <ConfirmStep loading={loading} />}
      {step === STEP.RESULT && <ResultStep loading={loading} />}
    </OperationDialog>
  );
}
