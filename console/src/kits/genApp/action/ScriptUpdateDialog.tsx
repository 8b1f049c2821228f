// Script Update: replace one of the four scripts of a generic application, on one server or on all
// servers of the hierarchy. Steps Select, Confirm and Result.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { clearError } from '../../../core/notifications/notificationsSlice';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { OperationDialog, type OperationStep } from '../../../operations/actions/OperationDialog';
import { ProgressBox } from '../../../operations/actions/ProgressBox';
import { useResetAfterClose } from '../../../operations/actions/useResetAfterClose';
import type { KitActionProps } from '../../../views/menus/kitActions';
import { FieldRow, SummaryLine } from '../../shape/FieldRow';
import type { ScriptType } from '../genAppRules';
import { ScriptInfoBoxes } from './ScriptInfoBoxes';
import { scriptUpdateNextEnabled } from './scriptUpdateRules';
import {
  executeGenAppAction, getNewScriptPathDefault, scriptUpdateActions, scriptUpdateSelector, validateFormValue,
} from './scriptUpdateSlice';

const STEPS: OperationStep[] = [
  { key: 'SELECT', labelKey: 'Select' },
  { key: 'CONFIRM', labelKey: 'Confirm' },
  { key: 'RESULT', labelKey: 'Result' },
];
const STEP = { SELECT: 0, CONFIRM: 1, RESULT: 2 } as const;
const PREFIX = 'GenAppScriptUpdate';

function SelectStep() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { formValue, choices, loading } = useAppSelector(scriptUpdateSelector);
  const path = formValue.new_script_path[formValue.script_type];
  const pathError = path !== '' && !scriptUpdateNextEnabled(formValue.script_type, path, formValue.update_cluster);
  return (
    <Box>
      <Typography sx={{ fontWeight: 'bold' }}><Message id="GenApp_ActionSelectMessage" /></Typography>
      <Typography sx={{ mb: 1 }}><Message id="GenApp_ActionSubMessage" /></Typography>
      <FieldRow labelKey="GenApp_ScriptType" id="genAppScriptType">
        <ToggleButtonGroup
          id="genAppScriptType"
          exclusive
          size="small"
          value={formValue.script_type}
          disabled={loading}
          onChange={(_event, value: ScriptType | null) => {
            if (value) dispatch(scriptUpdateActions.setFormValue({ script_type: value }));
          }}
        >
          {choices.script_type.map((type) => (
            <ToggleButton key={type} value={type} sx={{ textTransform: 'none' }}>{type}</ToggleButton>
          ))}
        </ToggleButtonGroup>
      </FieldRow>
      <FieldRow labelKey="GenApp_NewScriptPath" id="genAppNewScriptPath">
        <TextField
          id="genAppNewScriptPath"
          fullWidth
          size="small"
          value={path}
          disabled={loading}
          error={pathError}
          helperText={pathError ? msg('InvalidPathFormat') : undefined}
          onChange={(event) => dispatch(scriptUpdateActions.setFormValue({ new_script_path: { [formValue.script_type]: event.target.value } }))}
        />
      </FieldRow>
      <FieldRow labelKey="GenApp_UpdateAllSystems" id="genAppUpdateCluster">
        <ToggleButtonGroup
          id="genAppUpdateCluster"
          exclusive
          size="small"
          value={formValue.update_cluster}
          disabled={loading}
          onChange={(_event, value: 'Yes' | 'No' | null) => {
            if (value) dispatch(scriptUpdateActions.setFormValue({ update_cluster: value }));
          }}
        >
          {choices.update_cluster.map((choice) => <ToggleButton key={choice} value={choice}>{msg(choice)}</ToggleButton>)}
        </ToggleButtonGroup>
      </FieldRow>
    </Box>
  );
}

function ConfirmStep() {
  const msg = useMessageText();
  const { formValue, warnings, validation } = useAppSelector(scriptUpdateSelector);
  const [dismissed, setDismissed] = useState<number[]>([]);
  return (
    <Box>
      <Typography sx={{ mb: 1 }}><Message id="GenApp_ActionConfirmMessage" /></Typography>
      {warnings.map((warning, index) => !dismissed.includes(index) && (
        <Alert key={index} severity="warning" className="genAppScriptWarning" sx={{ mb: 1 }} onClose={() => setDismissed([...dismissed, index])}>
          <AlertTitle>{`${msg(warning.title)} [${warning.node}] ${warning.parameter}`}</AlertTitle>
          {warning.message}
        </Alert>
      ))}
      <SummaryLine labelKey="GenApp_ScriptType" id="genAppConfirmScriptType" value={formValue.script_type} />
      <SummaryLine labelKey="GenApp_NewScriptPath" id="genAppConfirmNewScriptPath" value={formValue.new_script_path[formValue.script_type]} optional />
      <SummaryLine labelKey="GenApp_UpdateAllSystems" id="genAppConfirmUpdateCluster" value={msg(formValue.update_cluster)} />
      <ScriptInfoBoxes information={validation.information} />
    </Box>
  );
}

function ResultStep({ running }: { running: boolean }) {
  const { actionStatus } = useAppSelector(scriptUpdateSelector);
  return (
    <Box>
      {running ? (
        <Typography id="genAppScriptUpdateInProgress" sx={{ mb: 1 }}><Message id="GenApp_InProgress" /></Typography>
      ) : actionStatus === 'SUCCESS' ? (
        <Alert id="genAppScriptUpdateSuccess" severity="success" sx={{ mb: 1 }}><Message id="GenApp_UpdateSuccess" /></Alert>
      ) : (
        <Alert id="genAppScriptUpdateFailed" severity="error" sx={{ mb: 1 }}><Message id="GenApp_UpdateFailed" /></Alert>
      )}
      <ProgressBox selector={(state) => scriptUpdateSelector(state).progressEvent} />
    </Box>
  );
}

export function ScriptUpdateDialog({ open, server, resource, onCancel, onReload }: KitActionProps) {
  const dispatch = useAppDispatch();
  const { formValue, loading, actionStatus } = useAppSelector(scriptUpdateSelector);
  const [step, setStep] = useState<number>(STEP.SELECT);
  const [running, setRunning] = useState(false);
  const reloadedFor = useRef<string>();

  useEffect(() => {
    if (!open) return;
    dispatch(scriptUpdateActions.setFormValue({ server, tag: resource }));
    setStep(STEP.SELECT);
    setRunning(false);
    reloadedFor.current = undefined;
  }, [open, server, resource, dispatch]);

  useResetAfterClose(open, () => dispatch(scriptUpdateActions.clearAll()));

  // The default path of a script type, asked when that type has none yet.
  useEffect(() => {
    if (!open || !formValue.server || !formValue.tag || !formValue.script_type) return;
    if (formValue.new_script_path[formValue.script_type] !== '') return;
    void dispatch(getNewScriptPathDefault({ server: formValue.server, tag: formValue.tag, scriptType: formValue.script_type }));
    // Asked per type on choosing it; clearing the path afterwards (to remove a script) keeps it empty.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, formValue.server, formValue.tag, formValue.script_type, dispatch]);

  useEffect(() => {
    if (step !== STEP.RESULT || running || actionStatus === 'INPROGRESS' || reloadedFor.current) return;
    reloadedFor.current = actionStatus;
    onReload();
  }, [step, running, actionStatus, onReload]);

  const next = async () => {
    dispatch(clearError());
    dispatch(scriptUpdateActions.clearValidationWarning());
    const result = await dispatch(validateFormValue());
    if (validateFormValue.fulfilled.match(result) && result.payload.isValid) setStep(STEP.CONFIRM);
  };

  const execute = async () => {
    setStep(STEP.RESULT);
    setRunning(true);
    await dispatch(executeGenAppAction());
    setRunning(false);
  };

  const path = formValue.new_script_path[formValue.script_type];
  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${PREFIX}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${PREFIX}_${id}Label`} />
    </Button>
  );
  const actions = step === STEP.RESULT ? button('CloseButton', 'Close', onCancel, running || loading, true) : (
    <>
      {button('BackButton', 'Back', () => {
        dispatch(scriptUpdateActions.clearValidationWarning());
        setStep(STEP.SELECT);
      }, loading || step === STEP.SELECT)}
      {button('NextButton', 'Next', () => void next(),
        loading || step !== STEP.SELECT || !scriptUpdateNextEnabled(formValue.script_type, path, formValue.update_cluster), true)}
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, loading)}
      {button('ExecuteButton', 'Execute', () => void execute(), loading || step !== STEP.CONFIRM, true)}
    </>
  );

  return (
    <OperationDialog
      open={open}
      idPrefix={PREFIX}
      titleKey="GenApp_UpdateActionScript"
      steps={STEPS}
      activeStep={step}
      busy={loading || running}
      status={step === STEP.RESULT && !running ? actionStatus : undefined}
      closeDisabled={loading || running}
      onClose={onCancel}
      actions={actions}
    >
      <ErrorList />
      {step === STEP.SELECT && <SelectStep />}
      {step === STEP.CONFIRM && <ConfirmStep />}
      {step === STEP.RESULT && <ResultStep running={running} />}
    </OperationDialog>
  );
}

