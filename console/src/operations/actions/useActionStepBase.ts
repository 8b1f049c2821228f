// What every resource-action dialog that picks resources reads and keeps: the cluster's status,
// the signed-in servers, the ui store's server list, chosen server and no-resource flag, and its
// own step with the Back and fixed-selection flags.
import { useCallback, useState } from 'react';
import { useParams } from 'react-router-dom';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { allStatusSelector, systemsSelector } from '../../core/store/qv/qvSelectors';
import { ACTION_STEP } from './ResourceActionDialog';

export function useActionStepBase() {
  const dispatch = useAppDispatch();
  const allStatus = useAppSelector(allStatusSelector);
  const signedIn = useAppSelector(systemsSelector);
  const serverList = useAppSelector((state) => state.ui.actionStepServerList);
  const server = useAppSelector((state) => state.ui.storedSelectedServer);
  const noResource = useAppSelector((state) => state.ui.actionStepNoResourceError);
  const pageServer = useParams().node;
  const [activeStep, setActiveStep] = useState<number>(ACTION_STEP.SELECT);
  const [backDisabled, setBackDisabled] = useState(false);
  const [fixedSelection, setFixedSelection] = useState(false);
  const setServer = useCallback((name: string) => dispatch(uiActions.setStoredSelectedServer(name)), [dispatch]);
  return {
    dispatch, allStatus, signedIn, serverList, server, noResource, pageServer,
    activeStep, setActiveStep, backDisabled, setBackDisabled, fixedSelection, setFixedSelection, setServer,
  };
}
