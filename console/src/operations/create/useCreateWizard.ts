// The create wizard's life: reset on opening, the work of entering each step, the one reload per
// result and the reset 500 ms after closing.
import { useEffect, useRef } from 'react';
import { statusLineStatus } from '../../core/api/statusLine';
import { clearAllFormError } from '../../core/notifications/notificationsSlice';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { useResetAfterClose } from '../actions/useResetAfterClose';
import {
  createErrorSelector, createFormLoadingSelector, createFormServerSelector, createFormStepSelector, createProgressEventSelector,
} from '../kitform/accessors';
import { createFormActions } from '../kitform/createFormSlice';
import { CREATE_STEP } from '../kitform/CreateStepButtons';
import { enterFormStep } from '../kitform/stepSetUp';
import type { KitCreateComponents } from '../kitform/types';

export interface CreateWizardHost {
  open: boolean;
  server?: string;
  handleDialogCancel: () => void;
  handleReload: () => void;
}

export function useCreateWizard({ open, server: presetServer, handleDialogCancel, handleReload }: CreateWizardHost, kit: KitCreateComponents) {
  const dispatch = useAppDispatch();
  const activeStep = useAppSelector(createFormStepSelector);
  const server = useAppSelector(createFormServerSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const error = useAppSelector(createErrorSelector);
  const status = statusLineStatus(useAppSelector(createProgressEventSelector));
  const reloaded = useRef(false);
  const loadingSeen = useRef(false);

  useEffect(() => {
    if (!open) return;
    dispatch(uiActions.setResourceCreateForm({ server: presetServer ?? '', recoveryKit: {}, activeStep: CREATE_STEP.SELECT, openCancel: false }));
    dispatch(createFormActions.clearAll());
    reloaded.current = false;
    loadingSeen.current = false;
    // Only the opening itself resets; a changed preset while open does not.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  // Entering a step. The kit's components are those of the kit chosen when the step is entered.
  const kitRef = useRef(kit);
  kitRef.current = kit;
  useEffect(() => {
    if (!open) return;
    dispatch(uiActions.setResourceCreateForm({ openCancel: false }));
    if (activeStep === CREATE_STEP.SELECT) {
      dispatch(createFormActions.clearInitialized());
      dispatch(createFormActions.clearFormValue());
      dispatch(createFormActions.clearChoices());
      dispatch(createFormActions.clearValidationWarning());
    } else if (activeStep === CREATE_STEP.REQUIRED) {
      dispatch(createFormActions.clearInitializedOptions());
      void dispatch(enterFormStep('required', kitRef.current.required.setUpForm, server));
    } else if (activeStep === CREATE_STEP.OPTIONS) {
      void dispatch(enterFormStep('options', kitRef.current.options.setUpForm, server));
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, activeStep]);

  // The outcome follows the status line of the output.
  useEffect(() => {
    if (open && activeStep === CREATE_STEP.RESULT) dispatch(createFormActions.setError({ error: status !== 'SUCCESS' }));
  }, [dispatch, open, activeStep, status]);

  // The host reloads the cluster once, the first time loading ends on the Result step.
  useEffect(() => {
    if (!open || activeStep !== CREATE_STEP.RESULT) return;
    if (loading) loadingSeen.current = true;
    else if (loadingSeen.current && !reloaded.current) {
      reloaded.current = true;
      handleReload();
    }
  }, [open, activeStep, loading, handleReload]);

  useResetAfterClose(open, () => {
    dispatch(createFormActions.clearValidationWarning());
    dispatch(clearAllFormError());
    dispatch(uiActions.setResourceCreateForm({ activeStep: CREATE_STEP.SELECT, openCancel: false }));
    dispatch(createFormActions.setBackFromNextForm(false));
    dispatch(createFormActions.clearAll());
  });

  const createAnother = () => {
    dispatch(createFormActions.clearAll());
    dispatch(uiActions.setResourceCreateForm({ server: '', recoveryKit: {}, activeStep: CREATE_STEP.SELECT }));
    reloaded.current = false;
    loadingSeen.current = false;
  };

  return {
    activeStep, server, loading, status, createAnother, close: handleDialogCancel,
    success: !error && status === 'SUCCESS',
  };
}
