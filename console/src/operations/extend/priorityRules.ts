// The console's own checks of the two priorities on the Select step; the node checks which values
// are free during pre-extend.
import type { MessageSource } from '../kitform/types';

export const PRIORITY_MIN = 1;
export const PRIORITY_MAX = 999;

/** A typed priority as a number; an empty (or non-numeric) field counts as 0. */
export function priorityValue(text: string): number {
  const trimmed = text.trim();
  const value = trimmed === '' ? 0 : Number(trimmed);
  return Number.isFinite(value) ? value : 0;
}

export const inPriorityRange = (value: number) => Number.isInteger(value) && value >= PRIORITY_MIN && value <= PRIORITY_MAX;

export const rangeError = (): MessageSource => ({ id: 'ResourcePriorityRangeError', values: { min: PRIORITY_MIN, max: PRIORITY_MAX } });
export const sameValueError = (templateLabel: string, targetLabel: string): MessageSource =>
  ({ id: 'SameValueError', values: { param1: templateLabel, param2: targetLabel } });

export const isSameValueError = (sources: MessageSource[] | undefined) => (sources ?? []).some((s) => s.id === 'SameValueError');

export interface TemplateCheck {
  /** New errors of the template field; an empty list clears them; undefined leaves them. */
  templateErrors?: MessageSource[];
  /** Remove a "SameValueError" from the target field. */
  removeTargetSame: boolean;
  /** Fetch the target default anew for this template priority. */
  refetchTarget: boolean;
}

/** The check 500 ms after the last change of the template priority. */
export function checkTemplatePriority(
  value: number, before: number, target: number, targetDefault: number, labels: [string, string],
): TemplateCheck {
  if (!inPriorityRange(value)) return { templateErrors: [rangeError()], removeTargetSame: true, refetchTarget: false };
  if (value === target && target !== targetDefault) {
    return { templateErrors: [sameValueError(...labels)], removeTargetSame: false, refetchTarget: false };
  }
  if (value !== before) return { templateErrors: [], removeTargetSame: true, refetchTarget: true };
  return { removeTargetSame: false, refetchTarget: false };
}

export interface TargetCheck {
  targetErrors: MessageSource[];
  removeTemplateSame: boolean;
}

/** The immediate check of a typed target priority. */
export function checkTargetPriority(value: number, template: number, labels: [string, string]): TargetCheck {
  if (!inPriorityRange(value)) return { targetErrors: [rangeError()], removeTemplateSame: true };
  if (value === template) return { targetErrors: [sameValueError(...labels)], removeTemplateSame: false };
  return { targetErrors: [], removeTemplateSame: true };
}
