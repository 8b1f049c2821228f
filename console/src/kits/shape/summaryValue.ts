// A field's value as summaries and panels show it: a secret never, list choices by their texts.
import { list, text } from './shapeRules';
import type { ShapeField } from './types';

export const HIDDEN_SECRET = '********';

export function summaryValue(field: ShapeField, value: unknown, msg: (id: string) => string): string {
  if (field.kind === 'password') return text(value) === '' ? '' : HIDDEN_SECRET;
  const shown = (choice: string) => (field.choiceLabel ? msg(field.choiceLabel(choice)) : choice);
  if (field.kind === 'multi') return list(value).map(shown).join(', ');
  return text(value) === '' ? '' : shown(text(value));
}
