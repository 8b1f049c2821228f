// Runs the node's create validation of one step; true when the node finds the fields valid.
import type { AppDispatch } from '../../../core/store/appThunk';
import { clearError } from '../../../core/notifications/notificationsSlice';
import { validCreateResource } from '../../../operations/kitform/createFormSlice';
import { validateTemplate } from '../../../operations/kitform/templateCalls';
import { isValidAnswer } from '../../../operations/kitform/types';
import { MIRROR_ID } from '../mirrorRules';

export async function validateMirrorStep(dispatch: AppDispatch, server: string, parameters: Record<string, string>): Promise<boolean> {
  dispatch(clearError());
  const result = await dispatch(validCreateResource({
    server,
    application: MIRROR_ID.arkApp,
    resource: MIRROR_ID.arkType,
    validAPIRequestFunc: async () => {
      const answer = await validateTemplate('create', MIRROR_ID, server, parameters);
      return { ...answer, isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '' };
    },
  }));
  return validCreateResource.fulfilled.match(result) && result.payload.isValid;
}
