// The In Service / Out of Service dialog's state: the ui store fields it shares with other pages
// (server list, chosen server, selection, no-resource flag) and its local step.
import { useCallback, useEffect } from 'react';
import { useAppSelector } from '../../../core/store/hooks';
import { uiActions } from '../../../core/shell/uiSlice';
import { ACTION_STEP } from '../ResourceActionDialog';
import { useActionStepBase } from '../useActionStepBase';
import { useOnOpening } from '../useOnOpening';
import { useResetAfterClose } from '../useResetAfterClose';
import { globalEntryChoices, offeredTags, selectionOnServer, type InOutActionType } from './selection';


export interface InOutEntry {
  open: boolean;
  actionType: InOutActionType;
  server?: string;
  tag?: string;
}

export function useInOutServiceState({ open, actionType, server: presetServer, tag: presetTag }: InOutEntry) {
  const {
    dispatch, allStatus, signedIn, serverList, server, noResource, pageServer,
    activeStep, setActiveStep, backDisabled, setBackDisabled, fixedSelection, setFixedSelection, setServer,
  } = useActionStepBase();
  const selected = useAppSelector((state) => state.ui.actionStepSelectedResources) as string[];

  const setSelected = useCallback((tags: string[]) => dispatch(uiActions.setActionStepSelectedResources(tags)), [dispatch]);

  // Everything the opening needs, read at the moment the dialog opens.
  useOnOpening(open, { allStatus, signedIn, pageServer, actionType, presetServer, presetTag }, (atOpening) => {
    const { allStatus: status, signedIn: systems, pageServer: addressed, actionType, presetServer, presetTag } = atOpening;
    const names = systems.map((system) => system.name);
    setActiveStep(ACTION_STEP.SELECT);
    setBackDisabled(false);
    setFixedSelection(false);
    dispatch(uiActions.setActionStepNoResourceError(false));
    let list = names;
    let chosen = '';
    let selection: string[] = [];
    if (presetServer && presetTag) {
      chosen = presetServer;
      selection = [presetTag];
      setActiveStep(ACTION_STEP.CONFIRM);
      setBackDisabled(true);
    } else if (presetTag) {
      const choices = globalEntryChoices(status, names, presetTag, actionType);
      list = choices.map((choice) => choice.server);
      chosen = choices[0]?.server ?? '';
      selection = choices[0] ? [choices[0].tag] : [];
      setFixedSelection(actionType === 'InService');
      if (choices.length === 1) {
        setActiveStep(ACTION_STEP.CONFIRM);
        setBackDisabled(true);
      }
    } else {
      chosen = addressed && names.includes(addressed) ? addressed : names[0] ?? '';
    }
    dispatch(uiActions.setActionStepServerList(list));
    setServer(chosen);
    setSelected(selection);
  });

  // The no-resource flag follows the chosen server and what it reports.
  const offered = server ? offeredTags(allStatus, server, actionType) : [];
  const nothingOffered = server !== '' && offered.length === 0;
  useEffect(() => {
    if (open && server) dispatch(uiActions.setActionStepNoResourceError(nothingOffered));
  }, [open, server, nothingOffered, dispatch]);

  const pickServer = (next: string) => {
    if (next === server) return;
    setSelected(server ? selectionOnServer(allStatus, server, selected, next) : []);
    setServer(next);
  };

  useResetAfterClose(open, () => {
    setActiveStep(ACTION_STEP.SELECT);
    setBackDisabled(false);
    setFixedSelection(false);
    dispatch(uiActions.setActionStepSelectedResources([]));
    dispatch(uiActions.setActionStepNoResourceError(false));
  });

  return {
    allStatus, serverList, server, selected, noResource, offered, activeStep, setActiveStep, backDisabled, fixedSelection,
    pickServer, setSelected,
  };
}
