// Unextend (a root group from one server) and Delete Resource (root hierarchies): Select, Confirm,
// Execute with the live output, and Result, opened from a resource cell (server and tag), a
// hierarchy row (tag only) or the operations menu (neither).
import { useState } from 'react';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { qvActionsSelector } from '../../core/store/qv/qvSelectors';
import { resourceActions } from '../../core/store/qv/qvThunks';
import { ACTION_STEP, ResourceActionDialog } from '../actions/ResourceActionDialog';
import { ConfirmStep } from '../actions/inOutService/ConfirmStep';
import { SelectStep } from '../actions/inOutService/SelectStep';
import { ExecuteStep, ResultStep } from '../actions/inOutService/ResultStep';
import { groupTags, type RemovalActionType } from './choices';
import { MultipleRootsAlert } from './MultipleRootsAlert';
import { UnextendSelectStep } from './UnextendSelectStep';
import { useRemovalState } from './useRemovalState';

export interface RemovalDialogProps {
  open: boolean;
  actionType: RemovalActionType;
  server?: string;
  tag?: string;
  onCancel: () => void;
  onReload: () => void;
}


export function RemovalDialog({ open, actionType, server: presetServer, tag, onCancel, onReload }: RemovalDialogProps) {
  const dispatch = useAppDispatch();
  const record = useAppSelector(qvActionsSelector);
  const state = useRemovalState({ open, actionType, server: presetServer, tag });
  const { server, selected, activeStep, setActiveStep } = state;
  const [refusal, setRefusal] = useState('');
  const unextend = actionType === 'Unextend';

  const run = async () => {
    setRefusal('');
    const tags = unextend ? groupTags(state.group) : [...selected];
    const body = unextend ? { hierarchy_roots: tags } : { roots: tags };
    const outcome = await dispatch(resourceActions({ server, tag: tags[0], actionType, body }));
    if (resourceActions.rejected.match(outcome)) setRefusal(outcome.error.message ?? '');
  };

  const content = (() => {
    switch (activeStep) {
      case ACTION_STEP.SELECT:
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
      case ACTION_STEP.CONFIRM:
        return <ConfirmStep actionType={actionType} server={server} selected={selected} />;
      case ACTION_STEP.EXECUTE:
        return <ExecuteStep actionType={actionType} />;
      default:
        return <ResultStep actionType={actionType} status={record.status} server={server} selected={selected} detail={refusal} />;
    }
  })();

  return (
    <ResourceActionDialog
      open={open}
      actionType={actionType}
      activeStep={activeStep}
      setActiveStep={setActiveStep}
      canConfirm={server !== '' && selected.length > 0 && !state.noResource}
      onConfirm={state.confirm}
      backDisabled={state.backDisabled}
      status={record.status}
      run={run}
      onCancel={onCancel}
      onReload={onReload}
    >
      {unextend && state.multipleRoots && <MultipleRootsAlert resource={state.openedFor} group={state.group} />}
      {content}
    </ResourceActionDialog>
  );
}
