// A kit form step (Required or Additional Settings): the kit's form once its set-up is done, the
// waiting or failure text before that.
import Typography from '@mui/material/Typography';
import { useEffect, type ComponentType } from 'react';
import { Message } from '../../core/i18n/Message';
import { clearAllFormError, clearError } from '../../core/notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { createInitializedSelector } from '../kitform/accessors';
import type { FormStep as FormStepName } from '../kitform/stepSetUp';

export function FormStep({ step, Form }: { step: FormStepName; Form: ComponentType }) {
  const dispatch = useAppDispatch();
  const setUp = useAppSelector(createInitializedSelector)[step];

  useEffect(() => {
    dispatch(clearError());
    dispatch(clearAllFormError());
  }, [dispatch, step]);

  if (setUp === 'INITIALIZED') return <Form />;
  if (setUp === 'ERROR') return <Typography id="createFormSetUpFailed"><Message id="FailedToGetInitialValues" /></Typography>;
  return <Typography id="createFormSetUpRunning"><Message id="GettingInitialValues" /></Typography>;
}
