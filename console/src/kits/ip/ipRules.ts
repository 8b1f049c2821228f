// The IP address kit's identity, form values, input rules and the bodies it sends.
import { baseExtendRequestBody } from '../BaseKitDescriptor';
import { ApiError } from '../../core/api/errors';
import { isIPAddress } from '../../operations/kitform/fieldRules';
import type { ArkId, CrossErrorGroup, FieldErrors, KitExtendFormValue, MessageSource } from '../../operations/kitform/types';

export const IP_ID: ArkId = { arkApp: 'comm', arkType: 'ip' };
export const IP_NAME = 'IP Address';
/** The address value that stands for "the real IP of the chosen interface". */
export const REAL_IP = '0.0.0.0';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export const initialIpCreateForm = () => ({
  arkId: IP_ID, ipaddr: '', netmask: '', device: '', switchback: 'INTELLIGENT', tag: '',
});

/** A non-empty netmask must be an address in dotted (or IPv6) form; a bare prefix length is refused. */
export function netmaskError(value: string): MessageSource | undefined {
  if (value === '' || isIPAddress(value)) return undefined;
  return { id: 'IP_InvalidCharMessage_Netmask' };
}

export const isRealIp = (ipaddr: string) => ipaddr === REAL_IP;
/** A real IP needs no netmask; a virtual address needs a valid one. */
export const netmaskReady = (ipaddr: string, netmask: string) => isRealIp(ipaddr) || (netmask !== '' && isIPAddress(netmask));

export function requiredStepValid(form: Record<string, unknown>): boolean {
  return text(form.ipaddr) !== '' && text(form.device) !== '' && netmaskReady(text(form.ipaddr), text(form.netmask));
}

const omitEmpty = (fields: Record<string, string>, optional: readonly string[]) =>
  Object.fromEntries(Object.entries(fields).filter(([name, value]) => value !== '' || !optional.includes(name)));

export function requiredValidationParameters(form: Record<string, unknown>): Record<string, string> {
  return omitEmpty({ ipaddr: text(form.ipaddr), device: text(form.device), netmask: text(form.netmask) }, ['netmask']);
}

export function optionsValidationParameters(form: Record<string, unknown>): Record<string, string> {
  return omitEmpty({
    ...requiredValidationParameters(form), tag: text(form.tag), switchback: text(form.switchback),
  }, ['netmask', 'tag', 'switchback']);
}

/** Every field but the kit identity; an empty netmask (a real IP) is left out. */
export function createRequestFields(form: Record<string, unknown>): Record<string, string> {
  return omitEmpty({
    ipaddr: text(form.ipaddr), netmask: text(form.netmask), device: text(form.device),
    switchback: text(form.switchback), tag: text(form.tag),
  }, ['netmask']);
}

/** The node refuses an address it cannot use with 400, or 500 naming an invalid IP address. */
export function isInvalidAddressFailure(failure: unknown): boolean {
  const status = failure instanceof ApiError ? failure.statusCode : (failure as { statusCode?: number } | undefined)?.statusCode;
  const message = failure instanceof Error ? failure.message : String((failure as { message?: unknown } | undefined)?.message ?? '');
  return status === 400 || (status === 500 && message.includes('invalid IP address'));
}

// ---- Ping list ----

/** What the ping-list entry field keeps of a typed text: digits, hexadecimal letters, "." and ":". */
export const pingEntryText = (typed: string) => typed.replace(/[^0-9a-fA-F.:]/g, '');

export function pingEntryError(entry: string, list: readonly string[]): MessageSource | undefined {
  if (entry === '') return { id: 'NotEntered' };
  if (!isIPAddress(entry)) return { id: 'IP_NotIpAddress' };
  if (list.includes(entry)) return { id: 'IP_AlreadyExistIpAddress' };
  return undefined;
}

// ---- Extend ----

export interface IpExtendEntry extends KitExtendFormValue {
  ipaddr: string;
  realip: boolean;
  netmask: string;
  device: string;
}

/** The field rules of one extend entry, as shown under its fields. */
export function extendEntryErrors(entry: Pick<IpExtendEntry, 'targetTag' | 'ipaddr' | 'realip' | 'netmask'>): FieldErrors {
  const errors: FieldErrors = {};
  if (entry.targetTag.trim() === '') errors.targetTag = [{ id: 'ValueIsRequired' }];
  if (!entry.realip && entry.ipaddr === '') errors.ipaddr = [{ id: 'ValueIsRequired' }];
  if (!entry.realip && entry.ipaddr !== '') {
    if (entry.netmask === '') errors.netmask = [{ id: 'ValueIsRequired' }];
    else if (!isIPAddress(entry.netmask)) errors.netmask = [{ id: 'InvalidFormatError' }];
  }
  return errors;
}

/** Extend validation asks the node only for a complete entry. */
export const extendEntryComplete = (entry: IpExtendEntry) =>
  entry.targetTag !== '' && entry.device !== '' && (entry.realip || (entry.ipaddr !== '' && entry.netmask !== ''));

export function extendValidationFields(entry: IpExtendEntry): Record<string, string> {
  const fields: Record<string, string> = { ipaddr: entry.realip ? REAL_IP : entry.ipaddr, device: entry.device };
  if (!entry.realip && entry.netmask !== '') fields.netmask = entry.netmask;
  return fields;
}

export function extendRequestBody(templateTag: string, entry: KitExtendFormValue | undefined): Record<string, unknown> {
  const body = baseExtendRequestBody(templateTag, entry);
  if (!entry) return body;
  return { ...body, ...extendValidationFields(entry as IpExtendEntry) };
}

/**
 * Real-IP entries that name the same interface, and virtual entries with the same address, would
 * protect one address twice: each member of such a group gets "DuplicateValues" on that field.
 */
export function crossValidateIp(tags: string[], entries: Record<string, KitExtendFormValue>): [Record<string, FieldErrors>, CrossErrorGroup[]] {
  const groups = new Map<string, { field: 'device' | 'ipaddr'; tags: string[] }>();
  for (const tag of tags) {
    const entry = entries[tag] as IpExtendEntry | undefined;
    if (!entry || entry.arkId?.arkType !== IP_ID.arkType) continue;
    const field = entry.realip ? 'device' : 'ipaddr';
    const value = text(entry[field]);
    if (value === '') continue;
    const key = `${field}\u0000${value}`;
    const group = groups.get(key) ?? { field, tags: [] };
    group.tags.push(tag);
    groups.set(key, group);
  }
  const errors: Record<string, FieldErrors> = {};
  const crossGroups: CrossErrorGroup[] = [];
  for (const { field, tags: members } of groups.values()) {
    if (members.length < 2) continue;
    const group: CrossErrorGroup = {};
    for (const tag of members) {
      errors[tag] = { ...errors[tag], [field]: [{ id: 'DuplicateValues' }] };
      group[tag] = field;
    }
    crossGroups.push(group);
  }
  return [errors, crossGroups];
}

// ---- Edit properties ----

export const EDIT_ORDER = ['ping_list', 'is_source_address', 'restore_mode', 'switchback'] as const;

export function editValid(values: Record<string, unknown>): boolean {
  return Array.isArray(values.ping_list) && text(values.is_source_address) !== '' && text(values.restore_mode) !== ''
    && text(values.switchback) !== '';
}
