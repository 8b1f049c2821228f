// The IBM MQ kit's own rules: its log levels and channel, and when an edit is valid and what it sends.
import type { PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const MQ_ID = { arkApp: 'appsuite', arkType: 'mqseries' } as const;
export const MQ_NAME = 'IBM WebSphere MQ';

export const DEFAULT_CHANNEL = 'SYSTEM.DEF.SVRCONN';

export const MQ_LOG_LEVELS: readonly { value: string; label: string }[] = [
  { value: '3', label: 'ERROR' },
  { value: '6', label: 'INFORMATIONAL' },
  { value: '7', label: 'DEBUG' },
  { value: '8', label: 'FINE' },
];
export const MQ_PROTECTION_LEVELS = ['Full', 'Minimal'] as const;
export const MQ_YES_NO = ['Yes', 'No'] as const;

/** The properties the edit form changes, in the order it shows them. */
export const MQ_EDIT_PROPERTIES = [
  'switchback', 'protect_listener', 'test_queue', 'log_level', 'immediate_stop_timeout', 'preemptive_stop_timeout',
  'channel', 'cmd_server_protection_level',
] as const;

const isSet = (value: unknown) => value !== undefined && value !== null && String(value) !== '';
const changed = (input: PropertyValues, original: PropertyValues, name: string) => String(input[name] ?? '') !== String(original[name] ?? '');

/** Valid when every input but the test queue is set and at least one input changed. */
export function mqEditValid(input: PropertyValues, original: PropertyValues): boolean {
  const names = Object.keys(input);
  if (names.length === 0) return false;
  if (names.some((name) => name !== 'test_queue' && !isSet(input[name]))) return false;
  return names.some((name) => changed(input, original, name));
}

/** One update per changed input. */
export function mqEditRequests(server: string, tag: string, input: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  return MQ_EDIT_PROPERTIES.filter((name) => name in input && changed(input, original, name)).map((name) => ({
    server, tag, property_name: name, requestBody: { [name]: input[name] },
  }));
}

/** Manage Listener may change only in service, or partly in service while it is on. */
export function manageListenerEditable(state: string | undefined, openedValue: unknown): boolean {
  return state === 'ISP' || (state === 'ISU' && openedValue === 'Yes');
}

export const isInService = (state: string | undefined) => state === 'ISP' || state === 'ISU';

/** A time-out field keeps digits only (empty means no time-out). */
export const timeoutInput = (text: string) => text.replace(/[^0-9]/g, '');

/** The edit inputs taken from the resource. */
export function mqInputsFrom(switchback: unknown, record: Record<string, unknown>): PropertyValues {
  const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));
  return {
    switchback: text(switchback),
    protect_listener: text(record.protect_listener),
    test_queue: text(record.test_queue),
    log_level: text(record.log_level),
    immediate_stop_timeout: text(record.immediate_stop_timeout),
    preemptive_stop_timeout: text(record.preemptive_stop_timeout),
    channel: text(record.channel),
    cmd_server_protection_level: text(record.cmd_server_protection_level),
  };
}
