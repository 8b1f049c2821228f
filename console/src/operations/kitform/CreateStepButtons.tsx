// The button bar of every create wizard step: Back, Next, a gap, Cancel, Execute.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import { useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { uiActions } from '../../core/shell/uiSlice';
import { createFormLoadingSelector, createFormStepSelector, createInitializedSelector } from './accessors';

/** Steps of the create wizard. */
export const CREATE_STEP = { SELECT: 0, REQUIRED: 1, OPTIONS: 2, CONFIRM: 3, RESULT: 4 } as const;

export interface CreateStepButtonsProps {
  validBack?: () => boolean;
  validNext?: () => boolean;
  preNextValidation?: () => Promise<boolean>;
  onClickNext?: () => void;
  onClickBack?: () => void;
  onClickExecute?: () => void;
  onClickCancel?: () => void;
}

export function CreateStepButtons({
  validBack = () => true, validNext = () => false, preNextValidation, onClickNext, onClickBack, onClickExecute, onClickCancel,
}: CreateStepButtonsProps) {
  const dispatch = useAppDispatch();
  const step = useAppSelector(createFormStepSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const initialized = useAppSelector(createInitializedSelector);
  const [checking, setChecking] = useState(false);
  const goTo = (activeStep: number) => dispatch(uiActions.setResourceCreateForm({ activeStep }));

  const stepNotReady = (step === CREATE_STEP.REQUIRED && initialized.required !== 'INITIALIZED')
    || (step === CREATE_STEP.OPTIONS && initialized.options !== 'INITIALIZED');
  const busy = loading || checking;

  const next = async () => {
    if (preNextValidation) {
      setChecking(true);
      try {
        if (!(await preNextValidation())) return;
      } finally {
        setChecking(false);
      }
    }
    goTo(step + 1);
    onClickNext?.();
  };

  return (
    <Box sx={{ display: 'flex', gap: 1, width: '100%' }}>
      <Button id="createBackButton" variant="outlined" disabled={busy || step === 0 || !validBack()} onClick={() => { goTo(step - 1); onClickBack?.(); }}>
        <Message id="Back" elementId="createBackLabel" />
      </Button>
      <Button id="createNextButton" variant="contained" disabled={busy || stepNotReady || !validNext()} onClick={() => void next()}>
        <Message id="Next" elementId="createNextLabel" />
      </Button>
      <Box sx={{ flexGrow: 1 }} />
      <Button
        id="createCancelButton"
        variant="outlined"
        disabled={busy}
        onClick={() => { dispatch(uiActions.setResourceCreateForm({ openCancel: true })); onClickCancel?.(); }}
      >
        <Message id="Cancel" elementId="createCancelLabel" />
      </Button>
      <Button
        id="createExecuteButton"
        variant="contained"
        disabled={busy || !onClickExecute}
        onClick={() => { goTo(CREATE_STEP.RESULT); onClickExecute?.(); }}
      >
        <Message id="Execute" elementId="createExecuteLabel" />
      </Button>
    </Box>
  );
}
