// The DRBD action dialog: Select (targets or restore level), Confirm and Result; taking the
// resource down has only Confirm and Result. The host reloads the cluster on a final status.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { clearError } from '../../../core/notifications/notificationsSlice';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { OperationDialog, type OperationStep } from '../../../operations/actions/OperationDialog';
import { useResetAfterClose } from '../../../operations/actions/useResetAfterClose';
import type { KitActionProps } from '../../../views/menus/kitActions';
import { hasTargets, initialTargets, isDrbdAction, type DrbdAction } from '../drbdRules';
import { ConfirmStep, ResultStep, SelectStep } from './DrbdActionSteps';
import {
  drbdActionActions, drbdActionSelector, executeDrbdResourceAction, getTargetServerChoices, initialDrbdActionForm,
} from './drbdActionStore';

const SELECT: OperationStep = { key: 'SELECT', labelKey: 'Select' };
const CONFIRM: OperationStep = { key: 'CONFIRM', labelKey: 'Confirm' };
const RESULT: OperationStep = { key: 'RESULT', labelKey: 'Result' };

export const stepsOf = (action: DrbdAction): OperationStep[] =>
  (action === 'TakeResourceDown' ? [CONFIRM, RESULT] : [SELECT, CONFIRM, RESULT]);

export function DrbdActionDialog({ open, server, resource, type, onCancel, onReload }: KitActionProps) {
  const dispatch = useAppDispatch();
  const { formValue, loading, actionStatus } = useAppSelector(drbdActionSelector);
  const action: DrbdAction = isDrbdAction(type) ? type : 'TakeResourceDown';
  const steps = stepsOf(action);
  const [step, setStep] = useState<string>(steps[0].key);
  const [running, setRunning] = useState(false);
  const reloaded = useRef(false);

  useEffect(() => {
    if (!open) return;
    dispatch(drbdActionActions.setFormValue({ ...initialDrbdActionForm(), server, tag: resource, type: action }));
    setStep(stepsOf(action)[0].key);
    setRunning(false);
    reloaded.current = false;
    if (!hasTargets(action)) return;
    void dispatch(getTargetServerChoices()).then((outcome) => {
      const choices = Array.isArray(outcome.payload) ? (outcome.payload as string[]) : [];
      dispatch(drbdActionActions.setFormValue({ targetList: initialTargets(choices, server) }));
    });
  }, [open, server, resource, action, dispatch]);

  useResetAfterClose(open, () => dispatch(drbdActionActions.clearAll()));

  useEffect(() => {
    if (step !== 'RESULT' || running || actionStatus === 'INPROGRESS' || reloaded.current) return;
    reloaded.current = true;
    onReload();
  }, [step, running, actionStatus, onReload]);

  const selectValid = hasTargets(action) ? formValue.targetList.length > 0 : formValue.restoreLevel !== '';
  const execute = async () => {
    dispatch(clearError());
    setStep('RESULT');
    setRunning(true);
    await dispatch(executeDrbdResourceAction());
    setRunning(false);
  };

  const prefix = `Drbd${action}`;
  const button = (id: string, labelKey: string, onClick: () => void, disabled: boolean, primary = false) => (
    <Button id={`${prefix}_${id}`} variant={primary ? 'contained' : 'outlined'} disabled={disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${prefix}_${id}Label`} />
    </Button>
  );
  const actions = step === 'RESULT' ? button('CloseButton', 'Close', onCancel, running, true) : (
    <>
      {action !== 'TakeResourceDown' && button('BackButton', 'Back', () => setStep('SELECT'), loading || step !== 'CONFIRM')}
      {action !== 'TakeResourceDown' && button('NextButton', 'Next', () => setStep('CONFIRM'), loading || step !== 'SELECT' || !selectValid, true)}
      <Box sx={{ flexGrow: 1 }} />
      {button('CancelButton', 'Cancel', onCancel, false)}
      {button('ExecuteButton', 'Execute', () => void execute(), loading || step !== 'CONFIRM', true)}
    </>
  );

  return (
    <OperationDialog
      open={open}
      idPrefix={prefix}
      dialogId="DrbdActionDialog"
      titleKey={prefix}
      steps={steps}
      activeStep={Math.max(0, steps.findIndex((s) => s.key === step))}
      busy={loading || running}
      status={step === 'RESULT' && !running ? actionStatus : undefined}
      closeDisabled={running}
      onClose={onCancel}
      actions={actions}
    >
      <ErrorList />
      {step === 'SELECT' && <SelectStep action={action} />}
      {step === 'CONFIRM' && <ConfirmStep action={action} />}
      {step === 'RESULT' && <ResultStep action={action} running={running} />}
    </OperationDialog>
  );
}
