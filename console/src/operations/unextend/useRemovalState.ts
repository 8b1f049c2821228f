// The Unextend / Delete Resource dialog's state: the ui store fields it shares (server list,
// chosen server, selections, offered delete list, no-resource and multiple-roots flags) and its
// local step, preset once per opening from the entry mode.
import { useCallback, useEffect, useState } from 'react';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppSelector } from '../../core/store/hooks';
import { hierarchyRoots, selectionOnServer } from '../actions';
import { ACTION_STEP } from '../actions/ResourceActionDialog';
import { useActionStepBase } from '../actions/useActionStepBase';
import { useOnOpening } from '../actions/useOnOpening';
import { useResetAfterClose } from '../actions/useResetAfterClose';
import {
  deletableChoices, deleteServers, findGroup, groupOnServer, rootTags, unextendChoices, unextendServers, type RemovalActionType,
} from './choices';


export interface RemovalEntry {
  open: boolean;
  actionType: RemovalActionType;
  server?: string;
  tag?: string;
}

export function useRemovalState({ open, actionType, server: presetServer, tag: presetTag }: RemovalEntry) {
  const {
    dispatch, allStatus, signedIn, serverList, server, noResource, pageServer,
    activeStep, setActiveStep, backDisabled, setBackDisabled, fixedSelection, setFixedSelection, setServer,
  } = useActionStepBase();
  const group = (useAppSelector((state) => state.ui.actionStepSelectedResource) as string | undefined) ?? '';
  const selectedTags = useAppSelector((state) => state.ui.actionStepSelectedResources) as string[];
  const narrowed = useAppSelector((state) => state.ui.deleteResourceTagsList);
  const multipleRoots = useAppSelector((state) => state.ui.unextendMultipleRoots);
  // The resource the dialog was opened for, named by the multiple-roots warning.
  const [openedFor, setOpenedFor] = useState('');

  const unextend = actionType === 'Unextend';
  // Unextend selects one group text; Delete Resource selects root tags.
  const selected = unextend ? (group ? [group] : []) : selectedTags;
  const setGroup = useCallback((text: string) => dispatch(uiActions.setActionStepSelectedResource(text)), [dispatch]);
  const setTags = useCallback((tags: string[]) => dispatch(uiActions.setActionStepSelectedResources(tags)), [dispatch]);

  const clear = useCallback(() => {
    setActiveStep(ACTION_STEP.SELECT);
    setBackDisabled(false);
    setFixedSelection(false);
    dispatch(uiActions.setActionStepSelectedResource(''));
    dispatch(uiActions.setActionStepSelectedResources([]));
    dispatch(uiActions.setDeleteResourceTagsList([]));
    dispatch(uiActions.setActionStepNoResourceError(false));
    dispatch(uiActions.setUnextendMultipleRoots(false));
    dispatch(uiActions.clearUnextendForm());
  }, [dispatch, setActiveStep, setBackDisabled, setFixedSelection]);

  // The entry mode is decided once per opening, from what the host passed at that moment.
  useOnOpening(open, { allStatus, signedIn, pageServer, actionType, presetServer, presetTag }, (atOpening) => {
    const { allStatus: status, signedIn: systems, pageServer: addressed, actionType: type, presetServer: cellServer, presetTag: tag } = atOpening;
    clear();
    setOpenedFor(tag ?? '');
    const names = systems.map((system) => system.name);
    const straightToConfirm = () => {
      setActiveStep(ACTION_STEP.CONFIRM);
      setBackDisabled(true);
    };
    let list = names;
    let chosen = '';
    if (type === 'Unextend') {
      if (cellServer && tag) {
        chosen = cellServer;
        const found = findGroup(status[cellServer], tag);
        setGroup(found.selection);
        dispatch(uiActions.setUnextendMultipleRoots(found.multipleRoots));
        if (found.selection && !found.multipleRoots) straightToConfirm();
      } else if (tag) {
        const offered = unextendServers(status, names, tag);
        list = offered.map((found) => found.server);
        chosen = offered[0]?.server ?? '';
        setGroup(offered[0]?.selection ?? '');
        dispatch(uiActions.setUnextendMultipleRoots(offered[0]?.multipleRoots ?? false));
        setFixedSelection(true);
        if (offered.length === 1 && !offered[0].multipleRoots) straightToConfirm();
      } else {
        chosen = addressed && names.includes(addressed) ? addressed : names[0] ?? '';
      }
    } else if (cellServer && tag) {
      chosen = cellServer;
      const roots = hierarchyRoots(status[cellServer]?.resources ?? [], tag);
      dispatch(uiActions.setDeleteResourceTagsList(roots));
      if (roots.length === 1) {
        setTags(roots);
        straightToConfirm();
      }
    } else if (tag) {
      const offered = deleteServers(status, names, tag);
      list = offered.map((entry) => entry.server);
      chosen = offered[0]?.server ?? '';
      const roots = offered[0]?.roots ?? [];
      dispatch(uiActions.setDeleteResourceTagsList(roots));
      if (roots.length === 1) {
        setTags(roots);
        if (offered.length === 1) straightToConfirm();
      }
    } else {
      chosen = addressed && names.includes(addressed) ? addressed : names[0] ?? '';
    }
    dispatch(uiActions.setActionStepServerList(list));
    setServer(chosen);
  });

  const status = server ? allStatus[server] : undefined;
  const offered = !server ? [] : unextend ? unextendChoices(status) : deletableChoices(status, narrowed);
  const nothingOffered = server !== '' && offered.length === 0;
  useEffect(() => {
    if (open && server) dispatch(uiActions.setActionStepNoResourceError(nothingOffered));
  }, [open, server, nothingOffered, dispatch]);

  /** Another server: the selection follows where its equivalents are offered there. */
  const pickServer = (next: string) => {
    if (next === server) return;
    if (unextend) {
      setGroup(server ? groupOnServer(allStatus, server, group, next) : '');
    } else {
      setTags(server ? selectionOnServer(allStatus, server, selectedTags, next) : []);
      dispatch(uiActions.setDeleteResourceTagsList(rootTags(allStatus[next])));
    }
    setServer(next);
  };

  const confirm = () => {
    dispatch(uiActions.setUnextendMultipleRoots(false));
    if (unextend) dispatch(uiActions.setUnextendFormValue({ server, resourceTag: group }));
    setActiveStep(ACTION_STEP.CONFIRM);
  };

  useResetAfterClose(open, clear);

  return {
    allStatus, serverList, server, group, selected, noResource, multipleRoots, openedFor, offered, activeStep, setActiveStep,
    backDisabled, fixedSelection, pickServer, setGroup, setTags, confirm,
  };
}
