// In Service and Out of Service: Select, Confirm, Execute (live output) and Result, opened from a
// resource cell (server and tag), a hierarchy row (tag only) or the operations menu (neither).
import Button from '@mui/material/Button';
import { useRef } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { qvActionsSelector } from '../../../core/store/qv/qvSelectors';
import { resourceActions } from '../../../core/store/qv/qvThunks';
import { OperationDialog, type OperationStep } from '../OperationDialog';
import { ConfirmStep } from './ConfirmStep';
import { ExecuteStep, ResultStep } from './ResultStep';
import { SelectStep } from './SelectStep';
import { multipleRootGroups, type InOutActionType } from './selection';
import { STEP, useInOutServiceState } from './useInOutServiceState';

export interface InOutServiceDialogProps {
  open: boolean;
  actionType: InOutActionType;
  server?: string;
  tag?: string;
  onCancel: () => void;
  onReload: () => void;
}

const STEPS: OperationStep[] = [
  { key: 'SELECT', labelKey: 'Select' },
  { key: 'CONFIRM', labelKey: 'Confirm' },
  { key: 'EXECUTE', labelKey: 'Execute' },
  { key: 'RESULT', labelKey: 'Result' },
];

export function InOutServiceDialog({ open, actionType, server: presetServer, tag, onCancel, onReload }: InOutServiceDialogProps) {
  const dispatch = useAppDispatch();
  const record = useAppSelector(qvActionsSelector);
  const state = useInOutServiceState({ open, actionType, server: presetServer, tag });
  const { server, selected, activeStep, setActiveStep } = state;
  const running = useRef(false);
  const inProgress = record.status === 'INPROGRESS';
  const busy = activeStep === STEP.EXECUTE;

  const execute = async () => {
    if (running.current) return;
    running.current = true;
    setActiveStep(STEP.EXECUTE);
    await dispatch(resourceActions({ server, tag: selected[0], actionType, body: { tags: [...selected] } }));
    running.current = false;
    setActiveStep(STEP.RESULT);
    onReload();
  };

  const canConfirm = server !== '' && selected.length > 0 && !state.noResource;
  const button = (id: string, labelKey: string, onClick: () => void, options: { disabled?: boolean; primary?: boolean } = {}) => (
    <Button
      id={`${actionType}_${id}`}
      variant={options.primary ? 'contained' : 'outlined'}
      disabled={options.disabled}
      onClick={onClick}
    >
      <Message id={labelKey} elementId={`${actionType}_${id}Label`} />
    </Button>
  );

  const actions = (() => {
    switch (activeStep) {
      case STEP.SELECT:
        return <>{button('CancelButton', 'Cancel', onCancel)}{button('ConfirmButton', 'Confirm', () => setActiveStep(STEP.CONFIRM), { disabled: !canConfirm, primary: true })}</>;
      case STEP.CONFIRM:
        return (
          <>
            {button('BackButton', 'Back', () => setActiveStep(STEP.SELECT), { disabled: state.backDisabled })}
            {button('CancelButton', 'Cancel', onCancel)}
            {button('ExecuteButton', `${actionType}Button`, () => void execute(), { primary: true })}
          </>
        );
      case STEP.EXECUTE:
        return button('CloseButton', 'Close', onCancel, { disabled: true });
      default:
        return button('CloseButton', 'Close', onCancel, { primary: true });
    }
  })();

  const content = (() => {
    switch (activeStep) {
      case STEP.SELECT:
        return (
          <SelectStep
            actionType={actionType}
            serverList={state.serverList}
            server={server}
            offered={state.offered}
            selected={selected}
            noResource={state.noResource}
            fixedSelection={state.fixedSelection}
            onPickServer={state.pickServer}
            onSelect={state.setSelected}
          />
        );
      case STEP.CONFIRM:
        return (
          <ConfirmStep
            actionType={actionType}
            server={server}
            selected={selected}
            rootGroups={multipleRootGroups(state.allStatus[server]?.resources ?? [], selected)}
          />
        );
      case STEP.EXECUTE:
        return <ExecuteStep actionType={actionType} />;
      default:
        return <ResultStep actionType={actionType} status={record.status} server={server} selected={selected} />;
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
      status={activeStep === STEP.RESULT ? record.status : undefined}
      closeDisabled={inProgress || busy}
      onClose={onCancel}
      actions={actions}
    >
      {content}
    </OperationDialog>
  );
}
