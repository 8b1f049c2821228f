// The generic application's part of the extend wizard: defaults, validation and request entry.
import { getTemplateDefault, validateTemplate } from '../../../operations/kitform/templateCalls';
import type { ExtendBaseParameters, KitExtendFormValue, KitExtendValidation } from '../../../operations/kitform/types';
import { isValidAnswer } from '../../../operations/kitform/types';
import { GEN_APP_ID, type GenAppExtendEntry } from '../genAppRules';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

/** Application info, then tag, both asked of the target with the template server and tag. */
export async function createGenAppExtendDefault(templateServer: string, templateTag: string, targetServer: string): Promise<GenAppExtendEntry> {
  const query = { template_sys: templateServer, template_tag: templateTag };
  const appInfo = text(await getTemplateDefault('extend', GEN_APP_ID, 'app_info', targetServer, query));
  const tag = text(await getTemplateDefault('extend', GEN_APP_ID, 'tag', targetServer, query));
  return {
    arkId: GEN_APP_ID, templateTag, errors: {}, app_info: appInfo, targetTag: tag,
    defaults: { app_info: appInfo, targetTag: tag }, choices: {},
  };
}

/** Only an entry with a target tag is sent to the node; the node returns no per-field errors. */
export async function validateGenAppExtend(targetServer: string, base: ExtendBaseParameters, entry: KitExtendFormValue): Promise<KitExtendValidation> {
  if (!entry.targetTag) return { isValid: false, message: '', inputErrors: {} };
  const answer = await validateTemplate('extend', GEN_APP_ID, targetServer, { ...base, app_info: text(entry.app_info) });
  return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', inputErrors: {} };
}
