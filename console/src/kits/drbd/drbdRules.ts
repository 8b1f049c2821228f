// The DRBD kit's values and rules: identity, speed values, replication modes, the create and
// extend fields it sends, and which actions a resource's kit state allows.
import type { ResourceRecord, StatusRecord } from '../../core/api/types';
import type { ArkId } from '../../operations/kitform/types';

export const DRBD_ID: ArkId = { arkApp: 'scsi', arkType: 'drbd' };
export const DRBD_NAME = 'DRBD';
export const FILE_SYSTEM_NAME = 'File System';

export const isDrbdId = (id: { arkApp?: unknown; arkType?: unknown } | undefined) =>
  id?.arkApp === DRBD_ID.arkApp && id?.arkType === DRBD_ID.arkType;

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** A disk choice text ("/dev/sdc (20.0 GiB)") reduced to its first word, the device itself. */
export const firstWord = (value: unknown) => text(value).trim().split(/\s+/)[0] ?? '';

// ---- Speed values ----

export type SpeedUnit = 'M' | 'K';
export interface SpeedValue {
  value: number;
  unit: SpeedUnit;
}

export const SPEED_FIELDS = ['resync_rate', 'resync_speed_max', 'resync_speed_min'] as const;
export type SpeedField = (typeof SPEED_FIELDS)[number];

export const defaultSpeed = (): SpeedValue => ({ value: 0, unit: 'M' });

export function isSpeedValue(value: unknown): value is SpeedValue {
  const v = value as Partial<SpeedValue> | undefined;
  return typeof v === 'object' && v !== null && Number.isInteger(v.value) && (v.value as number) >= 0 && (v.unit === 'M' || v.unit === 'K');
}

/** "100 MB/s"; anything else as received ("-" when there is nothing). */
export function formatSpeed(value: unknown): string {
  if (isSpeedValue(value)) return `${value.value} ${value.unit === 'M' ? 'MB/s' : 'KB/s'}`;
  if (value === undefined || value === null || value === '') return '-';
  return typeof value === 'object' ? JSON.stringify(value) : String(value);
}

/** A speed in KB/s: a value in "M" counts 1,024 times its number. */
export const speedInKb = (speed: SpeedValue) => speed.value * (speed.unit === 'M' ? 1024 : 1);

/** True when the maximum is not above the minimum (compared in KB/s): both fields warn. */
export function speedLimitsConflict(max: unknown, min: unknown): boolean {
  return isSpeedValue(max) && isSpeedValue(min) && speedInKb(max) <= speedInKb(min);
}

/** Keys refused in the speed number fields: no sign, decimals or exponents. */
export const REFUSED_NUMBER_KEYS = ['.', 'e', 'E', '-'];

// ---- Edit properties ----

export const EDIT_FIELDS = [...SPEED_FIELDS, 'switchback'] as const;

export function initialEditValues(switchback: unknown, properties: Record<string, unknown> | undefined): Record<string, unknown> {
  const values: Record<string, unknown> = { switchback: text(switchback) || 'INTELLIGENT' };
  for (const field of SPEED_FIELDS) values[field] = isSpeedValue(properties?.[field]) ? properties?.[field] : defaultSpeed();
  return values;
}

const sameValue = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

/**
 * Valid when all four values are present, something changed, and the maximum's number is above
 * the minimum's in the same unit (a maximum of 1 MB/s over 500 KB/s stays invalid).
 */
export function editValuesValid(input: Record<string, unknown>, original: Record<string, unknown>): boolean {
  if (!SPEED_FIELDS.every((field) => isSpeedValue(input[field])) || text(input.switchback) === '') return false;
  if (EDIT_FIELDS.every((field) => sameValue(input[field], original[field]))) return false;
  const max = input.resync_speed_max as SpeedValue;
  const min = input.resync_speed_min as SpeedValue;
  return max.unit === min.unit && max.value > min.value;
}

/** The fields to send, in their fixed order: those whose value was edited. */
export function changedEditFields(input: Record<string, unknown>, original: Record<string, unknown> | undefined): string[] {
  return EDIT_FIELDS.filter((field) => field in input && (!original || !sameValue(input[field], original[field])));
}

// ---- Replication ----

export const REPLICATION_MODES = ['Asynchronous', 'MemorySynchronous', 'Synchronous'] as const;

/** The message key of a replication mode: "Drbd" and the mode without white space. */
export const replicationModeKey = (mode: unknown) => `Drbd${text(mode).replace(/\s+/g, '')}`;

/** A percentage: whole numbers as "N%", others with two decimals. */
export function formatPercent(value: unknown): string {
  const n = typeof value === 'number' ? value : Number(value);
  if (!Number.isFinite(n)) return '-';
  return Number.isInteger(n) ? `${n}%` : `${n.toFixed(2)}%`;
}

// ---- Actions ----

export const DRBD_ACTIONS = {
  TakeResourceDown: 'resource-down',
  PauseReplication: 'pause-sync',
  ResumeReplication: 'resume-sync',
  ForceResourcePrimary: 'force-primary',
} as const;
export type DrbdAction = keyof typeof DRBD_ACTIONS;
export const DRBD_ACTION_ORDER = Object.keys(DRBD_ACTIONS) as DrbdAction[];
export const isDrbdAction = (value: string): value is DrbdAction => Object.hasOwn(DRBD_ACTIONS, value);
/** Actions that first ask their target servers. */
export const hasTargets = (action: DrbdAction) => action === 'PauseReplication' || action === 'ResumeReplication';

const TAKE_DOWN_STATES = ['UpToDateUp', 'OutdatedUp', 'InconsistentUp', 'DetachingUp', 'FailedUp', 'NegotiatingUp', 'Primary'];

function findResource(allStatus: Record<string, StatusRecord>, server: string, tag: string): ResourceRecord | undefined {
  return allStatus[server]?.resources.find((r) => r.tag === tag);
}

const kitStateOf = (resource: ResourceRecord | undefined) => (typeof resource?.kit_state === 'string' ? resource.kit_state : undefined);

/** Which of the four actions are enabled for one resource (the role is checked by the caller). */
export function enabledDrbdActions(allStatus: Record<string, StatusRecord>, server: string, tag: string): Record<DrbdAction, boolean> {
  const none = { TakeResourceDown: false, PauseReplication: false, ResumeReplication: false, ForceResourcePrimary: false };
  const resource = findResource(allStatus, server, tag);
  if (!resource || resource.application !== DRBD_ID.arkApp || resource.resource !== DRBD_ID.arkType) return none;
  const equivalencies = resource.equivalencies ?? [];
  if (equivalencies.length === 0) return none;
  const kitState = kitStateOf(resource);
  const equivalents = equivalencies
    .map((e) => findResource(allStatus, e.remote_sys ?? '', e.remote_tag ?? ''))
    .filter((r): r is ResourceRecord => r !== undefined);
  const allPeersPaused = equivalents.length > 0 && equivalents.every((r) => kitStateOf(r) === 'Paused');
  return {
    TakeResourceDown: kitState !== undefined && TAKE_DOWN_STATES.includes(kitState),
    PauseReplication: kitState !== 'Paused' && !allPeersPaused,
    ResumeReplication: true,
    ForceResourcePrimary: Boolean(resource.state) && resource.state !== 'ISP' && resource.state !== 'ISU',
  };
}

/** The selection when the target choices arrive: the opened server alone if offered, else all. */
export function initialTargets(choices: string[], server: string): string[] {
  return choices.includes(server) ? [server] : [...choices];
}
