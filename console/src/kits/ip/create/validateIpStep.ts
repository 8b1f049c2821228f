// Next on an IP create step: the node's create validate-all; the parameters it refuses are kept
// in the form (`refusals`) so their fields show why, and Next stays disabled until they change.
import { clearError } from '../../../core/notifications/notificationsSlice';
import type { AppDispatch } from '../../../core/store/appThunk';
import { updateFormValueAndChoices, validCreateResource } from '../../../operations/kitform/createFormSlice';
import { validateTemplate } from '../../../operations/kitform/templateCalls';
import { isValidAnswer, type CreateValidationResult } from '../../../operations/kitform/types';
import { IP_ID } from '../ipRules';

export interface Refusals {
  ipaddr?: string;
  netmask?: string;
  device?: string;
}

const FIELDS: (keyof Refusals)[] = ['ipaddr', 'netmask', 'device'];

export function refusalsOf(form: Record<string, unknown>): Refusals {
  const value = form.refusals;
  return value && typeof value === 'object' ? (value as Refusals) : {};
}

/** The node's refusals of the address fields in a validation answer. */
export function fieldRefusals(result: CreateValidationResult | undefined): Refusals {
  const refusals: Refusals = {};
  for (const field of FIELDS) {
    const answer = result?.parameters?.[field];
    if (answer && !isValidAnswer(answer.is_valid) && answer.message) refusals[field] = answer.message;
  }
  return refusals;
}

export async function validateIpStep(dispatch: AppDispatch, server: string, parameters: Record<string, string>): Promise<boolean> {
  dispatch(clearError());
  const outcome = await dispatch(validCreateResource({
    server,
    application: IP_ID.arkApp,
    resource: IP_ID.arkType,
    validAPIRequestFunc: async () => {
      const answer = await validateTemplate('create', IP_ID, server, parameters);
      return { ...answer, isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '' };
    },
  }));
  const result = outcome.payload as CreateValidationResult | undefined;
  dispatch(updateFormValueAndChoices({ formValue: { refusals: fieldRefusals(result) } }));
  return validCreateResource.fulfilled.match(outcome) && Boolean(result?.isValid);
}
