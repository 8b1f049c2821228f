// In Service and Out of Service: Select, Confirm, Execute (live output) and Result, opened from a
// resource cell (server and tag), a hierarchy row (tag only) or the operations menu (neither).
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { qvActionsSelector } from '../../../core/store/qv/qvSelectors';
import { resourceActions } from '../../../core/store/qv/qvThunks';
import { ACTION_STEP, ResourceActionDialog } from '../ResourceActionDialog';
import { ConfirmStep } from './ConfirmStep';
import { ExecuteStep, ResultStep } from './ResultStep';
import { SelectStep } from './SelectStep';
import { multipleRootGroups, type InOutActionType } from './selection';
import { useInOutServiceState } from './useInOutServiceState';

export interface InOutServiceDialogProps {
  open: boolean;
  actionType: InOutActionType;
  server?: string;
  tag?: string;
  onCancel: () => void;
  onReload: () => void;
}


export function InOutServiceDialog({ open, actionType, server: presetServer, tag, onCancel, onReload }: InOutServiceDialogProps) {
  const dispatch = useAppDispatch();
  const record = useAppSelector(qvActionsSelector);
  const state = useInOutServiceState({ open, actionType, server: presetServer, tag });
  const { server, selected, activeStep, setActiveStep } = state;

  const run = async () => {
    await dispatch(resourceActions({ server, tag: selected[0], actionType, body: { tags: [...selected] } }));
  };

  const content = (() => {
    switch (activeStep) {
      case ACTION_STEP.SELECT:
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
      case ACTION_STEP.CONFIRM:
        return (
          <ConfirmStep
            actionType={actionType}
            server={server}
            selected={selected}
            rootGroups={multipleRootGroups(state.allStatus[server]?.resources ?? [], selected)}
          />
        );
      case ACTION_STEP.EXECUTE:
        return <ExecuteStep actionType={actionType} />;
      default:
        return <ResultStep actionType={actionType} status={record.status} server={server} selected={selected} />;
    }
  })();

  return (
    <ResourceActionDialog
      open={open}
      actionType={actionType}
      activeStep={activeStep}
      setActiveStep={setActiveStep}
      canConfirm={server !== '' && selected.length > 0 && !state.noResource}
      backDisabled={state.backDisabled}
      status={record.status}
      run={run}
      onCancel={onCancel}
      onReload={onReload}
    >
      {content}
    </ResourceActionDialog>
  );
}
