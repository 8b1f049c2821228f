// Next on a create step: the node's create validate-all with the fields the step chooses.
import { clearError } from '../../../core/notifications/notificationsSlice';
import type { AppDispatch } from '../../../core/store/appThunk';
import { validCreateResource } from '../../../operations/kitform/createFormSlice';
import { validateTemplate } from '../../../operations/kitform/templateCalls';
import { GEN_APP_ID, validationOutcome } from '../genAppRules';

export async function validateCreateStep(dispatch: AppDispatch, server: string, parameters: Record<string, string>): Promise<boolean> {
  dispatch(clearError());
  const result = await dispatch(validCreateResource({
    server,
    application: GEN_APP_ID.arkApp,
    resource: GEN_APP_ID.arkType,
    validAPIRequestFunc: async () => validationOutcome(await validateTemplate('create', GEN_APP_ID, server, parameters)),
  }));
  return validCreateResource.fulfilled.match(result) && result.payload.isValid;
}
