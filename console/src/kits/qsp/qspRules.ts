// The quick service protection kit's plain rules: its edit form's start values, time-out input,
// monitoring switch, validity and requests.
import type { PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const QSP_TIMEOUTS = ['restore_timeout', 'remove_timeout', 'quickCheck_timeout', 'recover_timeout'] as const;
/** The time-outs that apply only while monitoring is enabled. */
export const MONITORING_TIMEOUTS = ['quickCheck_timeout', 'recover_timeout'] as const;
export const QSP_INPUTS = ['switchback', 'quickCheck', ...QSP_TIMEOUTS] as const;

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));
const present = (value: unknown) => value !== undefined && value !== null && value !== '';

/** Switchback "INTELLIGENT", monitoring "Enable" and time-outs "0", then the resource's values. */
export function qspStartValues(switchback: unknown, properties: Record<string, unknown> | undefined): PropertyValues {
  const p = properties ?? {};
  const values: PropertyValues = {
    switchback: text(switchback) || 'INTELLIGENT',
    quickCheck: p.quickCheck === 'Disable' ? 'Disable' : 'Enable',
    restore_timeout: present(p.restore_timeout) ? text(p.restore_timeout) : '0',
    remove_timeout: present(p.remove_timeout) ? text(p.remove_timeout) : '0',
    quickCheck_timeout: '0',
    recover_timeout: '0',
  };
  for (const name of MONITORING_TIMEOUTS) if (present(p[name])) values[name] = text(p[name]);
  return values;
}

/** Digits only, at most 10, no leading zeros (zeros alone become "0"). */
export function timeoutInput(typed: string): string {
  const digits = typed.replace(/\D/g, '').slice(0, 10);
  if (digits === '') return '';
  return digits.replace(/^0+/, '') || '0';
}

/** A time-out left empty becomes "0" when it loses focus. */
export const timeoutOnBlur = (value: string) => (value === '' ? '0' : value);

/** Switching monitoring puts the two monitoring time-outs back to their values at opening. */
export function switchMonitoring(input: PropertyValues, original: PropertyValues, quickCheck: string): PropertyValues {
  const next: PropertyValues = { ...input, quickCheck };
  for (const name of MONITORING_TIMEOUTS) {
    next[name] = text(original[name]);
    if (quickCheck === 'Enable' && next[name] === '') next[name] = '0';
  }
  return next;
}

const changed = (input: PropertyValues, original: PropertyValues) => QSP_INPUTS.filter((name) => text(input[name]) !== text(original[name]));

export function qspEditValid(input: PropertyValues, original: PropertyValues): boolean {
  const needed = input.quickCheck === 'Disable'
    ? ['switchback', 'quickCheck', 'restore_timeout', 'remove_timeout']
    : [...QSP_INPUTS];
  return needed.every((name) => text(input[name]) !== '') && changed(input, original).length > 0;
}

/** One request per input that differs from its value at opening. */
export function qspEditRequests(server: string, tag: string, input: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  return changed(input, original).map((name) => ({ server, tag, property_name: name, requestBody: { [name]: input[name] } }));
}
