// The extend part of a kit told as data: the entry's defaults, the reload of dependent fields,
// validation with the node's refusals on their fields, cross errors and the request entry.
import { baseExtendRequestBody } from '../../BaseKitDescriptor';
import { getTemplateDefault, validateTemplate } from '../../../operations/kitform/templateCalls';
import {
  isValidAnswer, type CrossErrorGroup, type ExtendBaseParameters, type FieldErrors, type KitExtendComponents, type KitExtendFormValue,
  type KitExtendValidation,
} from '../../../operations/kitform/types';
import { loadFields } from '../fieldLoading';
import { dependentsOf, duplicateGroups, fieldParameters, list, text } from '../shapeRules';
import type { FormValues, KitShape, ShapeField } from '../types';

type Advanced = KitExtendComponents['advanced'];

const fieldsOf = (shape: KitShape): ShapeField[] => shape.extend?.fields ?? [];

export function shapeExtendDefault(shape: KitShape): Advanced['createDefaultFormValue'] {
  return async (templateServer, templateTag, targetServer) => {
    const baseQuery = { template_sys: templateServer, template_tag: templateTag };
    const loaded = await loadFields(fieldsOf(shape), {}, { mode: 'extend', arkId: shape.id, server: targetServer, baseQuery });
    if (loaded.error !== undefined) throw loaded.error;
    const tagQuery = Object.fromEntries((shape.extend?.tagQuery ?? []).map((name) => [name, text(loaded.formValue[name])]));
    const targetTag = text(await getTemplateDefault('extend', shape.id, 'tag', targetServer, { ...baseQuery, ...tagQuery }));
    return {
      ...loaded.formValue,
      arkId: shape.id, templateTag, errors: {}, targetTag,
      defaults: { ...loaded.formValue, targetTag }, choices: loaded.choices,
    };
  };
}

export function shapeExtendRelatedFields(shape: KitShape): Advanced['getUpdatedRelatedFields'] {
  return async (templateServer, targetServer, entry, changedField) => {
    const dependents = dependentsOf(fieldsOf(shape), changedField);
    if (dependents.length === 0) return undefined;
    const loaded = await loadFields(dependents, entry as FormValues, {
      mode: 'extend', arkId: shape.id, server: targetServer, baseQuery: { template_sys: templateServer, template_tag: entry.templateTag },
    });
    if (loaded.error !== undefined) throw loaded.error;
    return { ...loaded.formValue, choices: { ...entry.choices, ...loaded.choices } };
  };
}

/** The node's refusals as errors of the fields the form shows (the target tag answers as "tag"). */
export function refusedFieldErrors(shape: KitShape, parameters: Record<string, { is_valid?: string; message?: string }> | undefined): FieldErrors {
  const errors: FieldErrors = {};
  const shown = new Set(['tag', ...fieldsOf(shape).map((field) => field.name)]);
  for (const [name, answer] of Object.entries(parameters ?? {})) {
    if (!shown.has(name) || !answer || answer.is_valid === 'valid' || !answer.message) continue;
    errors[name === 'tag' ? 'targetTag' : name] = [{ id: answer.message }];
  }
  return errors;
}

export function shapeExtendValidate(shape: KitShape): Advanced['validate'] {
  return async (targetServer: string, base: ExtendBaseParameters, entry: KitExtendFormValue): Promise<KitExtendValidation> => {
    if (!entry.targetTag && !shape.extend?.alwaysValidate) return { isValid: false, message: '', inputErrors: {} };
    const answer = await validateTemplate('extend', shape.id, targetServer, { ...base, ...fieldParameters(fieldsOf(shape), entry as FormValues) });
    return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', inputErrors: refusedFieldErrors(shape, answer.parameters) };
  };
}

export function shapeExtendCrossValidate(shape: KitShape): Advanced['crossValidate'] {
  return (tags, entries) => {
    const shown = Object.fromEntries(tags.filter((tag) => entries[tag]).map((tag) => [tag, entries[tag] as FormValues]));
    const groups: CrossErrorGroup[] = (shape.extend?.unique ?? []).flatMap((field) => duplicateGroups(field, shown));
    const errors: Record<string, FieldErrors> = {};
    for (const group of groups) {
      for (const [tag, field] of Object.entries(group)) errors[tag] = { ...errors[tag], [field]: [{ id: 'DuplicateValues' }] };
    }
    return [errors, groups];
  };
}

export function shapeExtendRequestBody(shape: KitShape): KitExtendComponents['confirm']['createRequestBody'] {
  return (templateTag, formValue) => {
    const entry = formValue.tagToKitFormValue[templateTag];
    const body = baseExtendRequestBody(templateTag, entry);
    const fields = fieldsOf(shape).filter((field) => !field.readOnly || field.sentReadOnly);
    for (const [name, value] of Object.entries(fieldParameters(fields, (entry ?? {}) as FormValues, true))) {
      body[name] = Array.isArray(value) ? list(value) : value;
    }
    return body;
  };
}
