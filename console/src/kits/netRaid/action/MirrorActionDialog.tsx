// Mirror Action: pause, resume or force online a mirror. Steps Select Target Server (only when the
// source has several targets), Confirm and Result; the request goes to the source server.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Checkbox from '@mui/material/Checkbox';
import Chip from '@mui/material/Chip';
import FormControlLabel from '@mui/material/FormControlLabel';
import FormGroup from '@mui/material/FormGroup';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { addError } from '../../../core/notifications/notificationsSlice';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { allStatusSelector } from '../../../core/store/qv/qvSelectors';
import { FormRow } from '../../../operations/actions/FormRow';
import { OperationDialog, type OperationStep } from '../../../operations/actions/OperationDialog';
import { ProgressBox } from '../../../operations/actions/ProgressBox';
import { useResetAfterClose } from '../../../operations/actions/useResetAfterClose';
import type { KitActionProps } from '../../../views/menus/kitActions';
import { FORCE_ONLINE, PAUSE_MIRROR, actionLabel, missingOpenKeys, mirrorDialogStart } from '../mirrorRules';
import { getTargetServerChoices, mirrorActionSelector, mirrorActions, mirrorFormValueOf, mirrorStore } from './mirrorActionStore';

const STEPS: OperationStep[] = [
  { key: 'SELECT', labelKey: 'SelectTargetServer' },
  { key: 'CONFIRM', labelKey: 'ConfirmMirrorAction' },
  { key: 'RESULT', labelKey: 'Result' },
];
const STEP = { SELECT: 0, CONFIRM: 1, RESULT: 2 } as const;
const PREFIX = 'MirrorAction';

function Value({ id, children }: { id: string; children: ReactNode }) {
  return <Typography id={id} sx={{ pt: 1, wordBreak: 'break-all' }}>{children}</Typography>;
}

function SelectStep() {
  const dispatch = useAppDispatch();
  const state = useAppSelector(mirrorActionSelector);
  const form = mirrorFormValueOf(state);
  const choices = (state.choices.targetServers ?? []).map(String);
  const toggle = (server: string, on: boolean) => {
    const next = on ? [...form.targetServers, server] : form.targetServers.filter((s) => s !== server);
    dispatch(mirrorActions.updateFormValue({ targetServers: choices.filter((c) => next.includes(c)) }));
  };
  return (
    <Box>
      <FormRow labelKey="MirrorActionType"><Value id="mirrorSelectActionType"><Message id={actionLabel(form.type)} elementId="mirrorSelectActionTypeText" /></Value></FormRow>
      <FormRow labelKey="MirrorTargetServers">
        <FormGroup id="mirrorTargetServers">
          {choices.map((server) => (
            <FormControlLabel
              key={server}
              label={server}
              control={<Checkbox id={`mirrorTarget-${server}`} checked={form.targetServers.includes(server)} disabled={state.busy > 0} onChange={(e) => toggle(server, e.target.checked)} />}
            />
          ))}
        </FormGroup>
        <Box id="mirrorChosenTargets" sx={{ display: 'flex', gap: 0.5, flexWrap: 'wrap', mt: 1 }}>
          {form.targetServers.length === 0
            ? <Typography sx={{ fontStyle: 'italic' }}><Message id="None" elementId="mirrorNoTarget" /></Typography>
            : form.targetServers.map((server) => <Chip key={server} size="small" label={server} />)}
        </Box>
      </FormRow>
    </Box>
  );
}

function ConfirmStep({ source }: { source: string }) {
  const form = mirrorFormValueOf(useAppSelector(mirrorActionSelector));
  const type = <Message id={actionLabel(form.type)} elementId="mirrorConfirmActionTypeText" />;
  return (
    <Box>
      <Typography sx={{ mb: 1 }}><Message id="MirrorActionConfirmMessage" /></Typography>
      {form.type === FORCE_ONLINE ? (
        <>
          <Alert severity="warning" id="mirrorForceWarning" sx={{ mb: 1 }}><Message id="MirrorActionForceMirrorWarningMessage" /></Alert>
          <FormRow labelKey="Server"><Value id="mirrorConfirmServer">{form.server}</Value></FormRow>
        </>
      ) : (
        <>
          {form.type === PAUSE_MIRROR && (
            <Alert severity="warning" variant="outlined" id="mirrorPauseWarning" sx={{ mb: 1 }}><Message id="MirrorActionPausedWarningMessage" /></Alert>
          )}
          <FormRow labelKey="MirrorSourceServer"><Value id="mirrorConfirmSource">{source || form.server}</Value></FormRow>
          <FormRow labelKey="MirrorTargetServer"><Value id="mirrorConfirmTargets">{form.targetServers.join(', ')}</Value></FormRow>
        </>
      )}
      <FormRow labelKey="MirrorActionType"><Value id="mirrorConfirmActionType">{type}</Value></FormRow>
    </Box>
  );
}

function ResultStep({ running }: { running: boolean }) {
  const { status } = useAppSelector(mirrorActionSelector);
  return (
    <Box>
      {running ? (
        <Typography id="mirrorActionInProgress" sx={{ mb: 1 }}><Message id="MirrorInProgress" /></Typography>
      ) : status === 'SUCCESS' ? (
        <Alert id="mirrorActionSuccess" severity="success" sx={{ mb: 1 }}><Message id="MirrorActionSuccess" /></Alert>
      ) : (
        <Alert id="mirrorActionFailed" severity="error" sx={{ mb: 1 }}><Message id="MirrorActionFailed" /></Alert>
      )}
      <ProgressBox selector={(state) => mirrorActionSelector(state).output} />
    </Box>
  );
}

export function MirrorActionDialog({ open, server, resource, type, onCancel, onReload }: KitActionProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const allStatus = useAppSelector(allStatusSelector);
  const state = useAppSelector(mirrorActionSelector);
  const form = mirrorFormValueOf(state);
  const [step, setStep] = useState<number>(STEP.CONFIRM);
  const [multiTarget, setMultiTarget] = useState(false);
  const [source, setSource] = useState('');
  const [running, setRunning] = useState(false);
  const reloaded = useRef(false);

  // Set up once per opening, from the cluster state of that moment.
  useEffect(() => {
    if (!open) return;
    reloaded.current = false;
    setRunning(false);
    const missing = missingOpenKeys(type, server, resource);
    if (missing) {
      dispatch(addError({ name: 'MirrorActionInitializeError', message: msg('MirrorActionInitializeErrorMessage', { keys: missing }), node: server || 'Server is undefined.' }));
      return;
    }
    const start = mirrorDialogStart(type, allStatus, server, resource);
    setMultiTarget(start.multiTarget);
    setSource(start.source);
    setStep(start.step === 'SELECT' ? STEP.SELECT : STEP.CONFIRM);
    dispatch(mirrorActions.setFormValue({ server: start.server, tag: start.tag, type, targetServers: start.targetServers }));
    if (start.loadChoices) void dispatch(getTargetServerChoices({ server: start.server, tag: start.tag, action: type }));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, server, resource, type, dispatch]);

  useResetAfterClose(open, () => dispatch(mirrorActions.reset()));

  useEffect(() => {
    if (step !== STEP.RESULT || running || state.status === 'INPROGRESS' || reloaded.current) return;
    reloaded.current = true;
    onReload();
  }, [step, running, state.status, onReload]);

  const execute = async () => {
    setStep(STEP.RESULT);
    setRunning(true);
    await dispatch(mirrorStore.executeAction({
      server: form.server, tag: form.tag, action: form.type,
      requestBody: { target_list: form.type === FORCE_ONLINE ? [] : form.targetServers },
    }));
    setRunning(false);
  };

  const busy = state.busy > 0;
  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );
  const actions = step === STEP.RESULT ? button('CloseButton', 'Close', onCancel, running || busy, true) : (
    <>
      {button('BackButton', 'Back', () => setStep(STEP.SELECT), busy || step !== STEP.CONFIRM || !multiTarget)}
      {button('NextButton', 'Next', () => setStep(STEP.CONFIRM), busy || step !== STEP.SELECT || form.targetServers.length === 0 || !form.type, true)}
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, busy)}
      {button('ExecuteButton', 'Execute', () => void execute(), busy || step !== STEP.CONFIRM || !form.server || !form.tag, true)}
    </>
  );

  return (
    <OperationDialog
      open={open}
      idPrefix={PREFIX}
      titleKey="MirrorAction"
      steps={STEPS}
      activeStep={step}
      busy={busy || running}
      status={step === STEP.RESULT && !running ? state.status : undefined}
      closeDisabled={busy || running}
      onClose={onCancel}
      actions={actions}
    >
      <ErrorList />
      {step === STEP.SELECT && <SelectStep />}
      {step === STEP.CONFIRM && <ConfirmStep source={source} />}
      {step === STEP.RESULT && <ResultStep running={running} />}
    </OperationDialog>
  );
}
