// The DRBD create form: its initial value, the set-up of both steps, the validation of each
// step and the fields of the create request.
import type { AppDispatch } from '../../core/store/appThunk';
import { clearError } from '../../core/notifications/notificationsSlice';
import { validCreateResource } from '../../operations/kitform/createFormSlice';
import { isScriptPath, isWithinLength } from '../../operations/kitform/fieldRules';
import { getTemplateChoices, getTemplateDefault, validateTemplate } from '../../operations/kitform/templateCalls';
import { isValidAnswer, type SetUpForm } from '../../operations/kitform/types';
import { DRBD_ID, firstWord } from './drbdRules';

const text = (value: unknown) => (typeof value === 'string' ? value : value === undefined || value === null ? '' : String(value));

export const initialDrbdCreateForm = () => ({
  arkId: DRBD_ID, device: '', mount_point: '', fs_type: '', fs_tag: '', switchback: 'INTELLIGENT', tag: '',
});

export const mountPointValid = (value: string) => isScriptPath(value) && isWithinLength(value);

/** The current value when still offered, else the first choice (or nothing). */
export const keptOrFirst = (current: unknown, choices: unknown[]) =>
  (choices.map(text).includes(text(current)) && text(current) !== '' ? text(current) : text(choices[0]));

export const setUpRequired: SetUpForm = async ({ formValue, server }) => {
  const next: Record<string, unknown> = { ...initialDrbdCreateForm(), ...formValue, arkId: DRBD_ID };
  try {
    const devices = (await getTemplateChoices('create', DRBD_ID, 'device', server, {})).map(text);
    next.device = keptOrFirst(next.device, devices);
    return { formValue: next, choices: { device: devices } };
  } catch (error) {
    return { formValue: next, choices: { device: [] }, error };
  }
};

export const setUpOptions: SetUpForm = async ({ formValue, server }) => {
  const next: Record<string, unknown> = { ...formValue, switchback: 'INTELLIGENT' };
  const query = { mount_point: text(formValue.mount_point) };
  try {
    const [fsTypes, fsType, tag, fsTag] = await Promise.all([
      getTemplateChoices('create', DRBD_ID, 'fs_type', server, {}),
      getTemplateDefault('create', DRBD_ID, 'fs_type', server),
      getTemplateDefault('create', DRBD_ID, 'tag', server, query),
      getTemplateDefault('create', DRBD_ID, 'fs_tag', server, query),
    ]);
    Object.assign(next, { fs_type: text(fsType), tag: text(tag), fs_tag: text(fsTag) });
    return { formValue: next, choices: { fs_type: fsTypes.map(text) } };
  } catch (error) {
    return { formValue: next, choices: { fs_type: [] }, error };
  }
};

export const requiredStepValid = (form: Record<string, unknown>) => text(form.device) !== '' && mountPointValid(text(form.mount_point));

export const optionsStepValid = (form: Record<string, unknown>) =>
  ['tag', 'switchback', 'fs_type', 'fs_tag'].every((field) => text(form[field]) !== '');

const withoutEmpty = (fields: Record<string, string>) => Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== ''));

export const requiredValidationParameters = (form: Record<string, unknown>) =>
  ({ device: firstWord(form.device), mount_point: text(form.mount_point) });

export const optionsValidationParameters = (form: Record<string, unknown>) => withoutEmpty({
  device: firstWord(form.device), mount_point: text(form.mount_point), fs_type: text(form.fs_type),
  fs_tag: text(form.fs_tag), tag: text(form.tag), switchback: text(form.switchback),
});

/** Every form field but the kit identity; the device as its first word, left out when empty. */
export function createRequestFields(form: Record<string, unknown>): Record<string, string> {
  const fields: Record<string, string> = {
    mount_point: text(form.mount_point), fs_type: text(form.fs_type), fs_tag: text(form.fs_tag),
    switchback: text(form.switchback), tag: text(form.tag),
  };
  const device = firstWord(form.device);
  return device === '' ? fields : { device, ...fields };
}

export async function validateCreateStep(dispatch: AppDispatch, server: string, parameters: Record<string, string>): Promise<boolean> {
  dispatch(clearError());
  const result = await dispatch(validCreateResource({
    server,
    application: DRBD_ID.arkApp,
    resource: DRBD_ID.arkType,
    validAPIRequestFunc: async () => {
      const answer = await validateTemplate('create', DRBD_ID, server, parameters);
      return { ...answer, isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '' };
    },
  }));
  return validCreateResource.fulfilled.match(result) && result.payload.isValid;
}
