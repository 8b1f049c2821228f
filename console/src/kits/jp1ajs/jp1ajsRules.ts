// The JP1/AJS kit's own rules: the base component and what a component change empties and
// loads, and the six timing values.
import type { MessageSource, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const JP1AJS_ID = { arkApp: 'appsuite', arkType: 'jp1ajs' } as const;
export const JP1AJS_NAME = 'JP1/AJS';
export const JP1_BASE = 'JP1/Base';

export const JP1_TIMINGS = [
  'retry_interval', 'restore_timeout', 'remove_timeout', 'recovery_timeout', 'quickcheck_timeout', 'force_stop_timeout',
] as const;
export type Jp1Timing = (typeof JP1_TIMINGS)[number];

export interface TimingRecord {
  value: number | string;
  min: number;
  max: number;
  default: number;
}

export const isBase = (component: unknown) => component === JP1_BASE;

/**
 * What choosing a component asks for: JP1/Base loads the logical hosts; another component loads
 * the JP1/Base resources only when coming from no component or from JP1/Base (the list is the same
 * for every other component).
 */
export function listToLoad(previous: unknown, next: string): 'logical_host' | 'jp1_base_resource' | undefined {
  if (isBase(next)) return 'logical_host';
  if (!previous || isBase(previous)) return 'jp1_base_resource';
  return undefined;
}

/**
 * A timing field takes digits only, at most as many as the maximum has, without leading zeros.
 */
export function timingInput(typed: string, max: number): string {
  const digits = typed.replace(/[^0-9]/g, '').slice(0, String(max).length);
  return digits.replace(/^0+(?=\d)/, '');
}

export function timingError(value: string, min: number, max: number): MessageSource | undefined {
  if (value === '') return undefined;
  const number = Number(value);
  return number >= min && number <= max ? undefined : { id: 'InvalidValue', values: { min, max } };
}

export function isTimingRecord(value: unknown): value is TimingRecord {
  const record = value as TimingRecord | undefined;
  return typeof record === 'object' && record !== null && 'value' in record && typeof record.min === 'number' && typeof record.max === 'number';
}

/** The edit inputs and their constraints taken from the resource. */
export function jp1InputsFrom(switchback: unknown, record: Record<string, unknown>): { inputs: PropertyValues; constraints: Record<string, { min: number; max: number }> } {
  const inputs: PropertyValues = { switchback: typeof switchback === 'string' ? switchback : '' };
  const constraints: Record<string, { min: number; max: number }> = {};
  for (const name of JP1_TIMINGS) {
    const timing = record[name];
    if (!isTimingRecord(timing)) continue;
    inputs[name] = String(timing.value);
    constraints[name] = { min: timing.min, max: timing.max };
  }
  return { inputs, constraints };
}

const changed = (input: PropertyValues, original: PropertyValues, name: string) => String(input[name] ?? '') !== String(original[name] ?? '');

/** Valid when every input is set, something changed and each timing lies in its range. */
export function jp1EditValid(input: PropertyValues, original: PropertyValues, constraints: Record<string, unknown>): boolean {
  const names = Object.keys(input);
  if (names.length === 0 || names.some((name) => String(input[name] ?? '') === '')) return false;
  for (const name of names) {
    const limits = constraints[name] as { min: number; max: number } | undefined;
    if (limits && timingError(String(input[name]), limits.min, limits.max)) return false;
  }
  return names.some((name) => changed(input, original, name));
}

export function jp1EditRequests(server: string, tag: string, input: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  return Object.keys(input).filter((name) => changed(input, original, name)).map((name) => ({
    server, tag, property_name: name, requestBody: { [name]: input[name] },
  }));
}
