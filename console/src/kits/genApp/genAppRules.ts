// The generic application kit's form values, their input rules and the bodies it sends.
import { baseExtendRequestBody } from '../BaseKitDescriptor';
import { applicationInfoError, isScriptPath, isWithinLength } from '../../operations/kitform/fieldRules';
import type { ArkId, CreateValidationResult, KitExtendFormValue, MessageSource, ValidateAllResult } from '../../operations/kitform/types';
import { isValidAnswer } from '../../operations/kitform/types';

export const GEN_APP_ID: ArkId = { arkApp: 'gen', arkType: 'app' };
export const GEN_APP_NAME = 'Generic Application';

export const SCRIPT_TYPES = ['restore', 'remove', 'quickCheck', 'recover'] as const;
export type ScriptType = (typeof SCRIPT_TYPES)[number];
/** The scripts that may be left unset (no monitoring, no local recovery). */
export const OPTIONAL_SCRIPTS: readonly ScriptType[] = ['quickCheck', 'recover'];
/** The scripts whose create defaults follow the restore script. */
export const FOLLOWERS = ['remove', 'quickCheck', 'recover'] as const;

export interface GenAppCreateForm {
  arkId: ArkId;
  restore: string;
  remove: string;
  quickCheck: string;
  recover: string;
  app_info: string;
  restore_after_create: string;
  switchback: string;
  tag: string;
}

export const initialGenAppCreateForm = (): GenAppCreateForm => ({
  arkId: GEN_APP_ID, restore: '', remove: '', quickCheck: '', recover: '', app_info: '',
  restore_after_create: 'No', switchback: 'INTELLIGENT', tag: '',
});

export const RESTORE_AFTER_CREATE_CHOICES = ['No', 'Yes'];

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** A script path that is filled in and breaks the rule; an empty path shows nothing. */
export function pathFieldError(value: string): MessageSource | undefined {
  if (value === '') return undefined;
  return isScriptPath(value) && isWithinLength(value) ? undefined : { id: 'InvalidPathFormat' };
}

const passes = (value: string) => isScriptPath(value) && isWithinLength(value);
const emptyOrPasses = (value: string) => value === '' || passes(value);

export function requiredStepValid(form: Record<string, unknown>): boolean {
  return passes(text(form.restore)) && passes(text(form.remove)) && emptyOrPasses(text(form.quickCheck)) && emptyOrPasses(text(form.recover));
}

export function optionsStepValid(form: Record<string, unknown>): boolean {
  return text(form.switchback) !== '' && text(form.tag) !== '' && text(form.restore_after_create) !== ''
    && applicationInfoError(text(form.app_info)) === undefined;
}

function withoutEmpty(fields: Record<string, string>, optional: string[]): Record<string, string> {
  return Object.fromEntries(Object.entries(fields).filter(([name, value]) => value !== '' || !optional.includes(name)));
}

/** Validate-all of the required step: the four scripts, empty optional ones left out. */
export function requiredValidationParameters(server: string, form: Record<string, unknown>): Record<string, string> {
  return withoutEmpty({
    server, restore: text(form.restore), remove: text(form.remove), quickCheck: text(form.quickCheck), recover: text(form.recover),
  }, [...OPTIONAL_SCRIPTS]);
}

const FORM_FIELDS = ['restore', 'remove', 'quickCheck', 'recover', 'app_info', 'restore_after_create', 'switchback', 'tag'] as const;

/** Validate-all of the option step: every field but the kit identity, empty optional ones left out. */
export function optionsValidationParameters(server: string, form: Record<string, unknown>): Record<string, string> {
  const fields = Object.fromEntries(FORM_FIELDS.map((name) => [name, text(form[name])]));
  return withoutEmpty({ server, ...fields }, [...OPTIONAL_SCRIPTS, 'app_info']);
}

/** The create request's kit fields: every field but the kit identity, empty ones included. */
export function createRequestFields(form: Record<string, unknown>): Record<string, string> {
  return Object.fromEntries(FORM_FIELDS.map((name) => [name, text(form[name])]));
}

export function validationOutcome(answer: ValidateAllResult): CreateValidationResult {
  return { ...answer, isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '' };
}

// ---- Extend ----

export interface GenAppExtendEntry extends KitExtendFormValue {
  app_info: string;
}

export function extendEntryErrors(entry: { targetTag: string; app_info: string }): Record<string, MessageSource[]> {
  const errors: Record<string, MessageSource[]> = {};
  if (entry.targetTag.trim() === '') errors.targetTag = [{ id: 'ValueIsRequired' }];
  const info = applicationInfoError(entry.app_info);
  if (info) errors.app_info = [info];
  return errors;
}

export function extendRequestBody(templateTag: string, entry: KitExtendFormValue | undefined): Record<string, unknown> {
  const body = baseExtendRequestBody(templateTag, entry);
  const info = text(entry?.app_info);
  if (info !== '') body.app_info = info;
  return body;
}

