// Unextend (a root group from one server) and Delete Resource (root hierarchies): Select, Confirm,
// Execute with the live output, and Result, opened from a resource cell (server and tag), a
// hierarchy row (tag only) or the operations menu (neither).
import Button from '@mui/material/Button';
import { useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { qvActionsSelector } from '../../core/store/qv/qvSelectors';
import { resourceActions } from '../../core/store/qv/qvThunks';
import { OperationDialog, type OperationStep } from '../actions';
import { SelectStep } from '../actions/inOutService/SelectStep';
import { ExecuteStep, ResultStep } from '../actions/inOutService/ResultStep';
import { groupTags, type RemovalActionType } from './choices';
import { MultipleRootsAlert } from './MultipleRootsAlert';
import { RemovalConfirmStep } from './RemovalConfirmStep';
import { UnextendSelectStep } from './UnextendSelectStep';
import { STEP, useRemovalState } from './useRemovalState';

export interface RemovalDialogProps {
  open: boolean;
  actionType: RemovalActionType;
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

export function RemovalDialog({ open, actionType, server: presetServer, tag, onCancel, onReload }: RemovalDialogProps) {
  const dispatch = useAppDispatch();
  const record = useAppSelector(qvActionsSelector);
  const state = useRemovalState({ open, actionType, server: presetServer, tag });
  const { server, selected, activeStep, setActiveStep } = state;
  const [refusal, setRefusal] = useState('');
  const running = useRef(false);
  const unextend = actionType === 'Unextend';
  const busy = activeStep === STEP.EXECUTE;

  const execute = async () => {
    if (running.current) return;
    running.current = true;
    setRefusal('');
    setActiveStep(STEP.EXECUTE);
    const tags = unextend ? groupTags(state.group) : [...selected];
    const body = unextend ? { hierarchy_roots: tags } : { roots: tags };
    const outcome = await dispatch(resourceActions({ server, tag: tags[0], actionType, body }));
    if (resourceActions.rejected.match(outcome)) setRefusal(outcome.error.message ?? '');
    running.current = false;
    setActiveStep(STEP.RESULT);
    onReload();
  };

  const canConfirm = server !== '' && selected.length > 0 && !state.noResource;
  const button = (id: string, labelKey: string, onClick: () => void, options: { disabled?: boolean; primary?: boolean } = {}) => (
    <Button id={`${actionType}_${id}`} variant={options.primary ? 'contained' : 'outlined'} disabled={options.disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${actionType}_${id}Label`} />
    </Button>
  );

  const actions = (() => {
    switch (activeStep) {
      case STEP.SELECT:
        return <>{button('CancelButton', 'Cancel', onCancel)}{button('ConfirmButton', 'Confirm', state.confirm, { disabled: !canConfirm, primary: true })}</>;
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
        return unextend ? (
          <UnextendSelectStep
            serverList={state.serverList}
            server={server}
            offered={state.offered}
            group={state.group}
            noResource={state.noResource}
            fixedSelection={state.fixedSelection}
            onPickServer={state.pickServer}
            onSelect={state.setGroup}
          />
        ) : (
          <SelectStep
            actionType="DeleteResource"
            serverList={state.serverList}
            server={server}
            offered={state.offered}
            selected={selected}
            noResource={state.noResource}
            fixedSelection={false}
            onPickServer={state.pickServer}
            onSelect={state.setTags}
          />
        );
      case STEP.CONFIRM:
        return <RemovalConfirmStep actionType={actionType} server={server} selected={selected} />;
      case STEP.EXECUTE:
        return <ExecuteStep actionType={actionType} />;
      default:
        return <ResultStep actionType={actionType} status={record.status} server={server} selected={selected} detail={refusal} />;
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
      closeDisabled={record.status === 'INPROGRESS' || busy}
      onClose={onCancel}
      actions={actions}
    >
      {unextend && state.multipleRoots && <MultipleRootsAlert resource={state.openedFor} group={state.group} />}
      {content}
    </OperationDialog>
  );
}
