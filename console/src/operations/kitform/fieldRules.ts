// Input rules kit forms apply before asking the node (whose validate-all stays the authority).
// Each rule is paired at the call site with its message key; `fieldError` bundles the common ones.
import type { MessageSource } from './types';

export const MAX_TEXT_LENGTH = 1024;

const SCRIPT_PATH = /^([/]{1}[a-zA-Z0-9-_./!]+)+(\/?){1}$|^([/]{1})$/;
const APPLICATION_INFO = /^[a-zA-Z0-9-_./ =]+$/;
const PORT = /^([1-9]\d*)$/;
const IPV4_PART = '([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])';
const IPV4 = new RegExp(`^(${IPV4_PART}\\.){3}${IPV4_PART}$`);
// Printable ASCII and white space, without the shell's special characters.
const SAFE_TEXT = /^[ -~\t\n\v\f\r]*$/;
const SHELL_SPECIAL = /[;|&`()$<>*?{}[\]!'"\\]/;

export const isRequired = (value: unknown): boolean =>
  value !== undefined && value !== null && !(typeof value === 'string' && value === '') && !(Array.isArray(value) && value.length === 0);

export const isScriptPath = (value: string): boolean => SCRIPT_PATH.test(value);
export const isApplicationInfo = (value: string): boolean => value === '' || APPLICATION_INFO.test(value);
export const isWithinLength = (value: string, max = MAX_TEXT_LENGTH): boolean => value.length <= max;
export const isSafeText = (value: string): boolean => value === '' || (SAFE_TEXT.test(value) && !SHELL_SPECIAL.test(value));

export function isPort(value: string): boolean {
  if (!PORT.test(value)) return false;
  const port = Number(value);
  return port >= 1 && port <= 65535;
}

/** Not empty, and a leading whole number (if any) lies from min to max. */
export function isInRange(value: string, min: number, max: number): boolean {
  if (value === '') return false;
  const leading = /^-?\d+/.exec(value);
  if (!leading) return true;
  const number = Number(leading[0]);
  return number >= min && number <= max;
}

export const isIPv4 = (value: string): boolean => IPV4.test(value);

function isIPv6Groups(text: string): boolean {
  let body = text;
  let groupsWanted = 8;
  const lastColon = body.lastIndexOf(':');
  if (lastColon >= 0 && body.slice(lastColon + 1).includes('.')) {
    if (!isIPv4(body.slice(lastColon + 1))) return false;
    body = `${body.slice(0, lastColon + 1)}0`; // the dotted tail stands for two groups
    groupsWanted = 7;
  }
  const hex = /^[0-9a-fA-F]{1,4}$/;
  const halves = body.split('::');
  if (halves.length > 2) return false;
  const groupsOf = (part: string) => (part === '' ? [] : part.split(':'));
  if (halves.length === 1) {
    const groups = groupsOf(body);
    return groups.length === groupsWanted && groups.every((g) => hex.test(g));
  }
  const [head, tail] = halves.map(groupsOf);
  const groups = [...head, ...tail];
  return groups.length < groupsWanted && groups.every((g) => hex.test(g));
}

/** Any standard IPv6 text form, optionally with a zone suffix ("%eth0"). */
export function isIPv6(value: string): boolean {
  const zoneAt = value.indexOf('%');
  const address = zoneAt < 0 ? value : value.slice(0, zoneAt);
  if (zoneAt >= 0 && !/^[a-zA-Z0-9\-.:]+$/.test(value.slice(zoneAt + 1))) return false;
  return address.includes(':') && isIPv6Groups(address);
}

export const isIPAddress = (value: string): boolean => isIPv4(value) || isIPv6(value);

/** Tags used more than once among the given target tags (empty tags ignored). */
export function duplicateValues(values: string[]): Set<string> {
  const seen = new Set<string>();
  const duplicates = new Set<string>();
  for (const value of values) {
    if (value === '') continue;
    if (seen.has(value)) duplicates.add(value);
    seen.add(value);
  }
  return duplicates;
}

// ---- The rules paired with their message keys, for the common field kinds ----

export function requiredError(value: unknown): MessageSource | undefined {
  return isRequired(value) ? undefined : { id: 'ValueIsRequired' };
}

export function scriptPathError(value: string, required = true): MessageSource | undefined {
  if (value === '') return required ? { id: 'ValueIsRequired' } : undefined;
  if (!isWithinLength(value)) return { id: 'InvalidLength' };
  return isScriptPath(value) ? undefined : { id: 'InvalidPathFormat' };
}

/** The length message wins when both the length and the character rule fail. */
export function applicationInfoError(value: string): MessageSource | undefined {
  if (!isWithinLength(value)) return { id: 'InvalidLength' };
  return isApplicationInfo(value) ? undefined : { id: 'InvalidCharacter' };
}

export function safeTextError(value: string): MessageSource | undefined {
  if (!isWithinLength(value)) return { id: 'InvalidLength' };
  return isSafeText(value) ? undefined : { id: 'InvalidCharacter' };
}

export function rangeError(value: string, min: number, max: number): MessageSource | undefined {
  return isInRange(value, min, max) ? undefined : { id: 'InvalidValue', values: { min, max } };
}

export function ipAddressError(value: string, messageKey = 'InvalidFormatError'): MessageSource | undefined {
  if (value === '') return { id: 'ValueIsRequired' };
  return isIPAddress(value) ? undefined : { id: messageKey };
}
