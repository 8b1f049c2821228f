// The edit-properties rules of a kit told as data: the values the form starts from, when Execute
// is allowed and the updates sent (only changed values, one request per property).
import type { PropertyUpdate, PropertyValues } from '../../../operations/kitform/types';
import { fieldError, list, text, valueAt } from '../shapeRules';
import type { KitShape, ShapeEditField } from '../types';

const editFields = (shape: KitShape): ShapeEditField[] => shape.edit?.fields ?? [];
const editsSwitchback = (shape: KitShape) => shape.edit?.switchback ?? true;

const same = (a: unknown, b: unknown) => (Array.isArray(a) || Array.isArray(b) ? list(a).join('\n') === list(b).join('\n') : text(a) === text(b));

/** The resource's current values: its switchback type and each field's property. */
export function editStartValues(shape: KitShape, switchback: unknown, kitProperties: Record<string, unknown> | undefined, solo: boolean): PropertyValues {
  const values: PropertyValues = {};
  if (editsSwitchback(shape) && !solo && text(switchback) !== '') values.switchback = text(switchback);
  for (const field of editFields(shape)) {
    const current = valueAt(kitProperties, field.property ?? field.name);
    // A secret is never held: its field starts empty and is sent only when typed.
    values[field.name] = field.kind === 'password' ? '' : field.kind === 'multi' ? list(current) : text(current);
  }
  return values;
}

export function editChanged(input: PropertyValues, original: PropertyValues): string[] {
  return Object.keys(input).filter((name) => !same(input[name], original[name]));
}

export function shapeEditValid(shape: KitShape) {
  return (input: PropertyValues, original: PropertyValues): boolean => {
    const complete = editFields(shape).every((field) => {
      if (field.kind === 'password' || field.optional) return fieldError(field, input) === undefined;
      const value = input[field.name];
      return (Array.isArray(value) ? value.length > 0 : text(value) !== '') && fieldError(field, input) === undefined;
    });
    const switchbackSet = !(editsSwitchback(shape) && 'switchback' in original) || text(input.switchback) !== '';
    return complete && switchbackSet && editChanged(input, original).length > 0;
  };
}

export function shapeEditRequests(shape: KitShape) {
  return (server: string, tag: string, input: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] => {
    const byName = new Map(editFields(shape).map((field) => [field.name, field]));
    return editChanged(input, original)
      .filter((name) => !(byName.get(name)?.kind === 'password' && text(input[name]) === ''))
      .map((name) => {
        const field = byName.get(name);
        const value = field?.kind === 'multi' ? list(input[name]) : input[name];
        const property = field?.sendAs ?? name;
        return { server, tag, property_name: property, requestBody: { [property]: value } };
      });
  };
}
