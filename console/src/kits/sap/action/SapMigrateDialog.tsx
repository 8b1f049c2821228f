// Migrate Instance: choose the target server (the node's default preselected), confirm, and watch
// the instance move. Steps Select, Confirm and Result.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { clearError } from '../../../core/notifications/notificationsSlice';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { createAppAsyncThunk } from '../../../core/store/appThunk';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { OperationDialog, type OperationStep } from '../../../operations/actions/OperationDialog';
import { ProgressBox } from '../../../operations/actions/ProgressBox';
import { useResetAfterClose } from '../../../operations/actions/useResetAfterClose';
import { getActionParameter } from '../../../operations/kitform/templateCalls';
import { reportKitFailure } from '../../../operations/kitform/reportKitFailure';
import type { KitActionProps } from '../../../views/menus/kitActions';
import { FieldRow, SummaryLine, text } from '../../shape';
import { MIGRATE } from './SapMigrateMenuItem';
import { executeSapMigrateAction, sapMigrateActions, sapMigrateSelector } from './sapMigrateStore';

const STEPS: OperationStep[] = [
  { key: 'SELECT', labelKey: 'Select' },
  { key: 'CONFIRM', labelKey: 'Confirm' },
  { key: 'RESULT', labelKey: 'Result' },
];
const PREFIX = 'SapMigrate';

type Target = { server: string; tag: string };

const lookup = (name: string, selector: 'choices' | 'default') =>
  createAppAsyncThunk(`resource_action/${name}`, async ({ server, tag }: Target, { dispatch }) => {
    try {
      return await getActionParameter(server, tag, MIGRATE, 'sys', selector);
    } catch (failure) {
      reportKitFailure(dispatch, 'CommonApiFailed', failure, server);
      throw failure;
    }
  });

export const getTargetServerChoices = lookup('getTargetServerChoices', 'choices');
export const getTargetDefaultServer = lookup('getTargetDefaultServer', 'default');

export function SapMigrateDialog({ open, server, resource, onCancel, onReload }: KitActionProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { formValue, choices, status, busy } = useAppSelector(sapMigrateSelector);
  const [step, setStep] = useState(0);
  const [running, setRunning] = useState(false);
  const reloaded = useRef(false);
  const target = text(formValue.sys);
  const offered = (choices.sys ?? []).map(String);

  useEffect(() => {
    if (!open) return;
    setStep(0);
    setRunning(false);
    reloaded.current = false;
    dispatch(sapMigrateActions.setFormValue({ server, tag: resource, sys: '' }));
    void (async () => {
      const [listed, preset] = await Promise.all([
        dispatch(getTargetServerChoices({ server, tag: resource })), dispatch(getTargetDefaultServer({ server, tag: resource })),
      ]);
      const list = getTargetServerChoices.fulfilled.match(listed) && Array.isArray(listed.payload) ? listed.payload : [];
      dispatch(sapMigrateActions.setChoices({ sys: list }));
      const sys = getTargetDefaultServer.fulfilled.match(preset) ? text(preset.payload) : '';
      dispatch(sapMigrateActions.updateFormValue({ sys }));
    })();
  }, [open, server, resource, dispatch]);

  useResetAfterClose(open, () => dispatch(sapMigrateActions.reset()));

  useEffect(() => {
    if (step !== 2 || running || status === 'INPROGRESS' || reloaded.current) return;
    reloaded.current = true;
    onReload();
  }, [step, running, status, onReload]);

  const execute = async () => {
    dispatch(clearError());
    setStep(2);
    setRunning(true);
    await dispatch(executeSapMigrateAction({ server, tag: resource, action: MIGRATE, requestBody: { sys: target } }));
    setRunning(false);
  };

  const values = { resource, source: server, target };
  const loading = busy > 0 || running;
  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );
  const actions = step === 2 ? button('CloseButton', 'Close', onCancel, loading, true) : (
    <>
      {button('BackButton', 'Back', () => setStep(0), loading || step === 0)}
      {button('NextButton', 'Next', () => setStep(1), loading || step !== 0 || target === '', true)}
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, loading)}
      {button('ExecuteButton', 'Execute', () => void execute(), loading || step !== 1, true)}
    </>
  );

  return (
    <OperationDialog open={open} idPrefix={PREFIX} titleKey="SapActionMigrate" steps={STEPS} activeStep={step} busy={loading}
      status={step === 2 && !running ? status : undefined} closeDisabled={loading} onClose={onCancel} actions={actions}>
      <ErrorList />
      {step === 0 && (
        <Box>
          <Typography sx={{ mb: 1 }}><Message id="SapActionMigrateSelectMessage" /></Typography>
          <FieldRow labelKey="SapActionTargetServer" id="sapMigrateTarget">
            <TextField id="sapMigrateTarget" select fullWidth size="small" value={offered.includes(target) ? target : ''}
              disabled={loading || offered.length === 0}
              helperText={!loading && offered.length === 0 ? msg('SapActionNoMigrateChoices') : undefined}
              onChange={(event) => dispatch(sapMigrateActions.updateFormValue({ sys: event.target.value }))}>
              {offered.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
            </TextField>
          </FieldRow>
        </Box>
      )}
      {step === 1 && (
        <Box>
          <Typography id="sapMigrateConfirm" sx={{ mb: 1 }}><Message id="SapActionMigrateConfirmMessage" values={values} /></Typography>
          <SummaryLine labelKey="SapActionSourceServer" id="sapMigrateSource" value={server} />
          <SummaryLine labelKey="SapActionTargetServer" id="sapMigrateConfirmTarget" value={target} />
          <SummaryLine labelKey="Resource" id="sapMigrateResource" value={resource} />
          <Alert severity="warning" sx={{ mt: 1 }}><Message id="SapActionWarningMessage" /></Alert>
        </Box>
      )}
      {step === 2 && (
        <Box>
          {running || status === 'INPROGRESS' ? (
            <Typography id="sapMigrateInProgress" sx={{ mb: 1 }}><Message id="SapActionMigrateInProgress" values={values} /></Typography>
          ) : status === 'SUCCESS' ? (
            <Alert id="sapMigrateSuccess" severity="success" sx={{ mb: 1 }}><Message id="SapActionMigrateResultSuccess" values={values} /></Alert>
          ) : (
            <Alert id="sapMigrateFailed" severity="error" sx={{ mb: 1 }}><Message id="SapActionMigrateResultFailure" values={values} /></Alert>
          )}
          <ProgressBox selector={(state) => sapMigrateSelector(state).output} />
        </Box>
      )}
    </OperationDialog>
  );
}
