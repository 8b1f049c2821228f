// Loads fields from the node: a field's choices and default are asked once the fields of its
// query (earlier in the list) have loaded, so it sees their values; fields that depend on none of
// the others load side by side.
import { ApiError } from '../../core/api/errors';
import { getTemplateChoices, getTemplateDefault } from '../../operations/kitform/templateCalls';
import type { ArkId, Choices, TemplateMode } from '../../operations/kitform/types';
import { fieldQuery, list, preselect, text, withNone } from './shapeRules';
import type { FormValues, ShapeField } from './types';

export interface LoadedFields {
  formValue: FormValues;
  choices: Choices;
  /** The first failed call; the fields after it are still loaded. */
  error?: unknown;
}

export interface LoadOptions {
  mode: TemplateMode;
  arkId: ArkId;
  server: string;
  /** Values sent with every query (the extend wizard's template server and tag). */
  baseQuery?: Record<string, string>;
  /** Keep a filled value rather than the node's default (coming back to a step). */
  keepFilled?: boolean;
  signal?: AbortSignal;
}

function initialValue(field: ShapeField): unknown {
  if (field.initial === undefined || field.initial === 'template') return field.kind === 'multi' ? [] : '';
  return field.initial;
}

/** The node's choices; for a field that reads a 400 as "none", an empty list then. */
async function templateChoices(field: ShapeField, load: () => Promise<unknown[]>): Promise<unknown[]> {
  try {
    return await load();
  } catch (failure) {
    if (field.emptyWhenRefused && failure instanceof ApiError && failure.statusCode === 400) return [];
    throw failure;
  }
}

const isFilled = (value: unknown) => (Array.isArray(value) ? value.length > 0 : text(value) !== '');

/** Loads the given fields over the known values; returns only what it set. */
export async function loadFields(fields: readonly ShapeField[], known: FormValues, options: LoadOptions): Promise<LoadedFields> {
  const { mode, arkId, server, baseQuery, keepFilled = false, signal } = options;
  const values: FormValues = { ...known };
  const choices: Choices = {};
  const failures = new Map<string, unknown>();
  const query = (field: ShapeField) => {
    const own = fieldQuery(field, values);
    return baseQuery || own ? { ...baseQuery, ...own } : undefined;
  };

  const loadOne = async (field: ShapeField) => {
    let value = keepFilled && isFilled(values[field.name]) ? values[field.name] : initialValue(field);
    if (field.loadedWhen && !field.loadedWhen(values)) {
      // Nothing the node could offer would be used: the field keeps its initial value.
      values[field.name] = initialValue(field);
      if (field.choices === 'template') choices[field.name] = [];
      return;
    }
    try {
      if (field.initial === 'template' && !(keepFilled && isFilled(values[field.name]))) {
        const loaded = await getTemplateDefault(mode, arkId, field.name, server, query(field), signal);
        value = field.kind === 'multi' ? list(loaded) : text(loaded);
      }
      if (field.choices !== undefined) {
        const offered = field.choices === 'template'
          ? withNone(field, await templateChoices(field, () => getTemplateChoices(mode, arkId, field.name, server, query(field), signal)))
          : [...field.choices];
        choices[field.name] = offered;
        if (field.kind !== 'text') value = preselect(field, isFilled(value) ? value : values[field.name], offered);
        else if (field.suggest && !isFilled(value)) value = offered[0] ?? '';
      }
    } catch (failure) {
      if (signal?.aborted) throw failure;
      failures.set(field.name, failure);
      // What was there stays; only the list that could not load is emptied.
      value = values[field.name] ?? value;
      if (field.choices === 'template') choices[field.name] = [];
    }
    values[field.name] = value;
  };

  // Each field waits for the earlier fields it queries, and only for them.
  const loads = new Map<string, Promise<void>>();
  for (const field of fields) {
    const before = (field.query ?? []).flatMap((name) => loads.get(name) ?? []);
    loads.set(field.name, Promise.all(before).then(() => loadOne(field)));
  }
  await Promise.all(loads.values());

  const formValue: FormValues = Object.fromEntries(fields.map((field) => [field.name, values[field.name]]));
  const failed = fields.find((field) => failures.has(field.name));
  return { formValue, choices, error: failed && failures.get(failed.name) };
}
