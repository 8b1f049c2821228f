// The set-up state machine of the create form's Required and Additional Settings steps: entering a
// step that is not yet set up runs the kit's setUpForm once; an error leaves it to be retried.
import type { AppDispatch, RootState } from '../../core/store/appThunk';
import { reportKitFailure } from './reportKitFailure';
import { createFormStateSelector, setInitialized, setLoading, unSetLoading, updateFormValueAndChoices } from './createFormSlice';
import type { SetUpForm } from './types';

export type FormStep = 'required' | 'options';

export function enterFormStep(step: FormStep, setUpForm: SetUpForm, server: string) {
  return async (dispatch: AppDispatch, getState: () => RootState): Promise<void> => {
    const current = createFormStateSelector(getState()).initialized[step];
    if (current === 'INITIALIZING' || current === 'INITIALIZED') return;
    dispatch(setInitialized({ [step]: 'INITIALIZING' }));
    dispatch(setLoading());
    try {
      const result = await setUpForm({ formValue: createFormStateSelector(getState()).formValue, server });
      dispatch(updateFormValueAndChoices({ formValue: result.formValue, choices: result.choices }));
      if (result.error !== undefined) reportKitFailure(dispatch, 'FetchValueFailed', result.error, server);
      dispatch(setInitialized({ [step]: 'INITIALIZED' }));
    } catch (failure) {
      reportKitFailure(dispatch, 'FetchValueFailed', failure, server);
      dispatch(setInitialized({ [step]: 'ERROR' }));
    } finally {
      dispatch(unSetLoading());
    }
  };
}
