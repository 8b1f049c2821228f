// The pure rules of a kit told as data: which fields show, when a step is complete, the field
// errors, and the parameters and bodies sent to the node.
import { isRequired } from '../../operations/kitform/fieldRules';
import type { MessageSource, ParameterResult } from '../../operations/kitform/types';
import type { FormValues, KitShape, ShapeField } from './types';

/** A form value as text ('' for nothing; a list joined by commas). */
export function text(value: unknown): string {
  if (value === undefined || value === null) return '';
  if (Array.isArray(value)) return value.map(String).join(',');
  return String(value);
}

/** A form value as a list of texts (a multi field's value). */
export function list(value: unknown): string[] {
  if (Array.isArray(value)) return value.map(String);
  return value === undefined || value === null || value === '' ? [] : [String(value)];
}

export const fieldShown = (field: ShapeField, form: FormValues): boolean => field.shownWhen?.(form) ?? true;

/** Shown and editable: a field waiting for another (`enabledWhen`) is neither required nor sent. */
export const fieldEnabled = (field: ShapeField, form: FormValues): boolean =>
  fieldShown(field, form) && (field.enabledWhen?.(form) ?? true);

/** The field's own rule on a filled value. */
export function fieldError(field: ShapeField, form: FormValues): MessageSource | undefined {
  if (!field.rule || field.kind === 'multi') return undefined;
  const value = text(form[field.name]);
  return value === '' ? undefined : field.rule(value, form);
}

/** Every shown field that must be set is set, and no rule is broken. */
export function fieldsComplete(fields: readonly ShapeField[], form: FormValues): boolean {
  return fields.every((field) => !fieldEnabled(field, form)
    || ((field.optional || field.readOnly || isRequired(form[field.name])) && fieldError(field, form) === undefined));
}

function isEmpty(value: unknown): boolean {
  return !isRequired(value);
}

/** The shown fields as parameters (empty optional ones left out), under their request names when `asSent`. */
export function fieldParameters(fields: readonly ShapeField[], form: FormValues, asSent = false): Record<string, unknown> {
  const parameters: Record<string, unknown> = {};
  for (const field of fields) {
    if (!fieldEnabled(field, form)) continue;
    const value = form[field.name];
    if (field.noneIsEmpty && field.none !== undefined && value === field.none) continue;
    if (field.optional && isEmpty(value)) continue;
    parameters[asSent ? field.sendAs ?? field.name : field.name] = field.kind === 'multi' ? list(value) : text(value);
  }
  return parameters;
}

export const createFields = (shape: KitShape): ShapeField[] =>
  [...shape.create.required, ...(shape.create.optionsBeforeTag ?? []), ...(shape.create.options ?? [])];

/** Validate-all of the required step: the required step's fields. */
export function requiredParameters(shape: KitShape, form: FormValues): Record<string, unknown> {
  if (shape.create.parameters) return shape.create.parameters(form);
  return fieldParameters(shape.create.required, form);
}

/** Validate-all of the additional step: every field, the tag and the switchback type. */
export function optionsParameters(shape: KitShape, form: FormValues): Record<string, unknown> {
  if (shape.create.parameters) return shape.create.parameters(form);
  return { ...fieldParameters(createFields(shape), form), tag: text(form.tag), switchback: text(form.switchback) };
}

/** The create request's kit fields. */
export function createRequestFields(shape: KitShape, form: FormValues): Record<string, unknown> {
  if (shape.create.parameters) return shape.create.parameters(form);
  return { ...fieldParameters(createFields(shape), form, true), tag: text(form.tag), switchback: text(form.switchback) };
}

/** The query of a field's default and choices calls; undefined when the field sends none. */
export function fieldQuery(field: ShapeField, form: FormValues): Record<string, string | string[]> | undefined {
  if (!field.query) return undefined;
  return Object.fromEntries(field.query.map((name) => [name, Array.isArray(form[name]) ? list(form[name]) : text(form[name])]));
}

/** A loaded list with the field's "none" choice first. */
export function withNone(field: ShapeField, choices: unknown[]): string[] {
  const texts = choices.map(text);
  return field.none !== undefined && !texts.includes(field.none) ? [field.none, ...texts] : texts;
}

/** The value a list keeps after its choices load: the current one while offered, else the first. */
export function preselect(field: ShapeField, current: unknown, choices: readonly string[]): unknown {
  const picked = field.preselect === 'none' ? undefined : field.preselect === 'last' ? choices[choices.length - 1] : choices[0];
  if (field.kind === 'multi') {
    const kept = list(current).filter((value) => choices.includes(value));
    return kept.length > 0 || picked === undefined ? kept : [picked];
  }
  const value = text(current);
  if (choices.includes(value)) return value;
  if (field.preferred !== undefined && choices.includes(field.preferred)) return field.preferred;
  return picked ?? '';
}

/** Fields of the list that depend on `changed` (directly or through other fields), in list order. */
export function dependentsOf(fields: readonly ShapeField[], changed: string): ShapeField[] {
  const reached = new Set<string>([changed]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const field of fields) {
      if (!reached.has(field.name) && field.query?.some((name) => reached.has(name))) {
        reached.add(field.name);
        grew = true;
      }
    }
  }
  return fields.filter((field) => field.name !== changed && reached.has(field.name));
}

/** The node's refusal of a field's current value in the last validate-all, if any. */
export function refusalOf(name: string, form: FormValues, parameters: Record<string, ParameterResult> | undefined): string | undefined {
  const answer = parameters?.[name];
  if (!answer || answer.is_valid === 'valid' || answer.is_valid === undefined) return undefined;
  // A value the node echoed must still be the one shown; a secret is never echoed, so its refusal
  // holds until the next validation.
  if ('value' in answer && text(answer.value) !== text(form[name])) return undefined;
  return answer.message || undefined;
}

/** Entries whose values of `field` are equal: each set is one cross-error group (tag → field). */
export function duplicateGroups(field: string, entries: Record<string, FormValues>): Record<string, string>[] {
  const byValue = new Map<string, string[]>();
  for (const [tag, entry] of Object.entries(entries)) {
    const value = text(entry[field]);
    if (value === '') continue;
    byValue.set(value, [...(byValue.get(value) ?? []), tag]);
  }
  return [...byValue.values()].filter((tags) => tags.length > 1).map((tags) => Object.fromEntries(tags.map((tag) => [tag, field])));
}

/** A value found by a dotted path in a record ("mirror.status"). */
export function valueAt(record: Record<string, unknown> | undefined, path: string): unknown {
  let current: unknown = record;
  for (const part of path.split('.')) {
    if (current === null || typeof current !== 'object') return undefined;
    current = (current as Record<string, unknown>)[part];
  }
  return current;
}
