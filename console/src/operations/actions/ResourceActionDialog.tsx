// The frame of the resource actions that pick resources on a server (In Service, Out of Service,
// Unextend, Delete Resource): the four steps Select, Confirm, Execute (live output) and Result,
// their buttons, and the run from Execute to Result.
import Button from '@mui/material/Button';
import { useRef, type ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import type { OperationStatus } from '../../core/api/statusLine';
import { OperationDialog, type OperationStep } from './OperationDialog';

export const ACTION_STEP = { SELECT: 0, CONFIRM: 1, EXECUTE: 2, RESULT: 3 } as const;

const STEPS: OperationStep[] = [
  { key: 'SELECT', labelKey: 'Select' },
  { key: 'CONFIRM', labelKey: 'Confirm' },
  { key: 'EXECUTE', labelKey: 'Execute' },
  { key: 'RESULT', labelKey: 'Result' },
];

export interface ResourceActionDialogProps {
  open: boolean;
  /** The action's name: the title key, the id prefix and the stem of its Execute button's key. */
  actionType: string;
  activeStep: number;
  setActiveStep: (step: number) => void;
  canConfirm: boolean;
  /** Leaves Select for Confirm (default: straight to Confirm). */
  onConfirm?: () => void;
  backDisabled: boolean;
  /** The record of the running resource action. */
  status: OperationStatus | undefined;
  /** Sends the action; the dialog shows Execute meanwhile and Result after, then reloads. */
  run: () => Promise<void>;
  onCancel: () => void;
  onReload: () => void;
  children: ReactNode;
}

export function ResourceActionDialog({
  open, actionType, activeStep, setActiveStep, canConfirm, onConfirm, backDisabled, status, run, onCancel, onReload, children,
}: ResourceActionDialogProps) {
  const running = useRef(false);
  const busy = activeStep === ACTION_STEP.EXECUTE;

  const execute = async () => {
    if (running.current) return;
    running.current = true;
    setActiveStep(ACTION_STEP.EXECUTE);
    try {
      await run();
    } finally {
      running.current = false;
      setActiveStep(ACTION_STEP.RESULT);
      onReload();
    }
  };

  const button = (id: string, labelKey: string, onClick: () => void, options: { disabled?: boolean; primary?: boolean } = {}) => (
    <Button id={`${actionType}_${id}`} variant={options.primary ? 'contained' : 'outlined'} disabled={options.disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${actionType}_${id}Label`} />
    </Button>
  );

  const actions = (() => {
    switch (activeStep) {
      case ACTION_STEP.SELECT:
        return (
          <>
            {button('CancelButton', 'Cancel', onCancel)}
            {button('ConfirmButton', 'Confirm', onConfirm ?? (() => setActiveStep(ACTION_STEP.CONFIRM)), { disabled: !canConfirm, primary: true })}
          </>
        );
      case ACTION_STEP.CONFIRM:
        return (
          <>
            {button('BackButton', 'Back', () => setActiveStep(ACTION_STEP.SELECT), { disabled: backDisabled })}
            {button('CancelButton', 'Cancel', onCancel)}
            {button('ExecuteButton', `${actionType}Button`, () => void execute(), { primary: true })}
          </>
        );
      case ACTION_STEP.EXECUTE:
        return button('CloseButton', 'Close', onCancel, { disabled: true });
      default:
        return button('CloseButton', 'Close', onCancel, { primary: true });
    }
  })();

  return (
    <OperationDialog
      open={open}
      idPrefix={actionType}
      titleKey={actionType}
      steps={STEPS}
      activeStep={activeStep}
      busy={busy}
      status={activeStep === ACTION_STEP.RESULT ? status : undefined}
      closeDisabled={status === 'INPROGRESS' || busy}
      onClose={onCancel}
      actions={actions}
    >
      {children}
    </OperationDialog>
  );
}
