// The create wizard's pure rules: its steps, the kit drop-down's entries and the tag of the
// hierarchy a create request made.
import { END_MARKER } from '../actions/progressLines';
import type { OperationStep } from '../actions/OperationDialog';

export const CREATE_STEPS: OperationStep[] = [
  { key: 'SELECT', labelKey: 'SelectServerAndRecoveryKit' },
  { key: 'REQUIRED', labelKey: 'RequiredSetting' },
  { key: 'OPTIONS', labelKey: 'OptionSetting' },
  { key: 'CONFIRM', labelKey: 'ConfirmForm' },
  { key: 'RESULT', labelKey: 'Result' },
];

export interface RecoveryKit {
  application?: string;
  resource?: string;
  kit_name?: string;
}

const asKit = (entry: unknown): RecoveryKit => {
  const record = (entry && typeof entry === 'object' ? entry : {}) as Record<string, unknown>;
  const text = (value: unknown) => (typeof value === 'string' ? value : undefined);
  return { application: text(record.application), resource: text(record.resource), kit_name: text(record.kit_name) };
};

/** The kits a server offers for creation: named ones only, by name in character order. */
export function offeredKits(types: unknown[] | undefined): RecoveryKit[] {
  return (types ?? []).map(asKit).filter((kit) => Boolean(kit.kit_name))
    .sort((a, b) => (a.kit_name! < b.kit_name! ? -1 : a.kit_name! > b.kit_name! ? 1 : 0));
}

export const kitOptionId = (kitName: string) => `CreateResourceSelectRecoveryKit_${kitName.replace(/\s+/g, '')}`;

export const isKitChosen = (kit: RecoveryKit | undefined) => Boolean(kit?.application && kit?.resource);

/** The chosen kit is dropped when a newly arrived, non-empty kit list no longer names it. */
export function kitStillOffered(kit: RecoveryKit, types: unknown[] | undefined): boolean {
  if (!types || types.length === 0) return true;
  return types.some((entry) => asKit(entry).kit_name === kit.kit_name);
}

const CREATED_PREFIX = 'Qvapi-Resource-Created:';

/** The new hierarchy's tag: the last tag of the created-resources trailer (the root), or "". */
export function createdTagOf(output: string | undefined): string {
  const parts = (output ?? '').split(END_MARKER);
  if (parts.length < 2) return '';
  const line = parts[parts.length - 1].split(/\r?\n/).find((text) => text.startsWith(CREATED_PREFIX));
  if (line === undefined) return '';
  const tags = line.slice(CREATED_PREFIX.length).trim().split(', ');
  return tags[tags.length - 1];
}
