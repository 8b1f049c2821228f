// The file system kit's plain rules: its identity, the usage figure of its panel, the mount
// options input and what an edit sends.
import type { ArkId, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const FS_ID: ArkId = { arkApp: 'gen', arkType: 'filesys' };

/** The usage as a number ("87.5", "87.5%" or 87.5), or undefined when it is none. */
export function usageOf(usage: unknown): number | undefined {
  if (typeof usage === 'number') return Number.isFinite(usage) ? usage : undefined;
  if (typeof usage !== 'string') return undefined;
  const text = usage.trim().replace(/%$/, '').trim();
  if (text === '' || !/^[-+]?(\d+\.?\d*|\.\d+)$/.test(text)) return undefined;
  return Number(text);
}

/** A whole percentage reads without decimals, any other with two. */
export const usageText = (usage: number) => (Number.isInteger(usage) ? `${usage}%` : `${usage.toFixed(2)}%`);

/** Typing keeps only printable ASCII (codes 32 to 126). */
export const printableAscii = (text: string) => text.replace(/[^\x20-\x7e]/g, '');

/** Mount options may be edited only while the resource is out of service on that server. */
export const mountOptionsEditable = (state: string | undefined) => state === 'OSF' || state === 'OSU';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function fileSystemEditValid(input: PropertyValues, original: PropertyValues): boolean {
  const changed = text(input.mount_options) !== text(original.mount_options) || text(input.switchback) !== text(original.switchback);
  return changed && text(input.mount_options) !== '' && text(input.switchback) !== '';
}

/** The switchback type always; the mount options only when they changed. */
export function fileSystemEditRequests(server: string, tag: string, input: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  const updates: PropertyUpdate[] = [{ server, tag, property_name: 'switchback', requestBody: { switchback: input.switchback } }];
  if (text(input.mount_options) !== text(original.mount_options)) {
    updates.push({ server, tag, property_name: 'mount_options', requestBody: { mount_options: input.mount_options } });
  }
  return updates;
}
