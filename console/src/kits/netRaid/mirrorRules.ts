// The block mirror's rules as plain functions: which mirror actions are enabled, how the action
// dialog opens, the edit form's checks and request order, and small value formats.
import type { ResourceRecord, StatusRecord } from '../../core/api/types';
import type { PropertyUpdate, PropertyValues } from '../../operations/kitform/types';
import { lookupResource } from '../../views/tree/model/statusIndex';

export const MIRROR_ID = { arkApp: 'scsi', arkType: 'netraid' } as const;

export const RESUME_MIRROR = 'resume-mirror';
export const PAUSE_MIRROR = 'pause-mirror';
export const FORCE_ONLINE = 'force-online';
export type MirrorActionName = typeof RESUME_MIRROR | typeof PAUSE_MIRROR | typeof FORCE_ONLINE;

/** Each action with its label key and the element id stem of its button and menu entry. */
export const MIRROR_ACTIONS: { name: MirrorActionName; label: string; id: string }[] = [
  { name: RESUME_MIRROR, label: 'ResumeMirror', id: 'ResumeMirror' },
  { name: PAUSE_MIRROR, label: 'PauseMirror', id: 'PauseMirror' },
  { name: FORCE_ONLINE, label: 'ForceMirrorOnline', id: 'ForceMirrorOnline' },
];

export const actionLabel = (name: string) => MIRROR_ACTIONS.find((a) => a.name === name)?.label ?? name;

type AllStatus = Record<string, StatusRecord>;

const inService = (state: string | undefined) => state === 'ISP' || state === 'ISU';

function isMirror(resource: ResourceRecord | undefined): resource is ResourceRecord {
  return resource?.application === MIRROR_ID.arkApp && resource?.resource === MIRROR_ID.arkType && (resource.equivalencies?.length ?? 0) > 0;
}

/** The resource's equivalents as the cluster state holds them on their own servers. */
function equivalentsOf(allStatus: AllStatus, resource: ResourceRecord): ResourceRecord[] {
  return (resource.equivalencies ?? [])
    .map((eq) => lookupResource(allStatus, String(eq.remote_sys ?? ''), String(eq.remote_tag ?? '')))
    .filter((r): r is ResourceRecord => r !== undefined);
}

/** Whether `action` may run on the mirror `tag` as seen from `server`. */
export function mirrorActionEnabled(action: string, allStatus: AllStatus, server: string, tag: string): boolean {
  const resource = lookupResource(allStatus, server, tag);
  if (!isMirror(resource)) return false;
  const equivalents = equivalentsOf(allStatus, resource);
  const paused = resource.kit_state === 'Paused';
  switch (action) {
    case RESUME_MIRROR:
      return (inService(resource.state) || paused) && (paused || equivalents.some((r) => r.kit_state === 'Paused'));
    case PAUSE_MIRROR: {
      if (paused) return false;
      if (!inService(resource.state) && !equivalents.some((r) => r.state === 'ISP')) return false;
      // From a target that is neither in service nor paused, there is a mirror to pause.
      if (!inService(resource.state)) return true;
      return !equivalents.every((r) => inService(r.state) || r.kit_state === 'Paused');
    }
    case FORCE_ONLINE:
      return !inService(resource.state);
    default:
      return false;
  }
}

export interface MirrorDialogStart {
  step: 'SELECT' | 'CONFIRM';
  /** Several targets to choose from: Select comes first and Back is offered. */
  multiTarget: boolean;
  server: string;
  tag: string;
  targetServers: string[];
  /** The source server, shown on Confirm. */
  source: string;
  /** Target choices are loaded from the node (not for force online). */
  loadChoices: boolean;
}

/** The names among action, server and tag that are missing, joined by "," (empty when all are set). */
export function missingOpenKeys(action: string, server: string, tag: string): string {
  return [[action, 'MirrorActionType'], [server, 'server'], [tag, 'tag']].filter(([value]) => !value).map(([, key]) => key).join(',');
}

/** Where the dialog starts and what it sends, for an action opened on `tag` of `server`. */
export function mirrorDialogStart(action: string, allStatus: AllStatus, server: string, tag: string): MirrorDialogStart {
  const resource = lookupResource(allStatus, server, tag);
  const equivalencies = resource?.equivalencies ?? [];
  const here = inService(resource?.state);
  const sourceEq = equivalencies.find((eq) => inService(lookupResource(allStatus, String(eq.remote_sys ?? ''), String(eq.remote_tag ?? ''))?.state));
  const source = here ? server : String(sourceEq?.remote_sys ?? '');
  const base = { server, tag, source, targetServers: [] as string[], loadChoices: false };
  if (here && equivalencies.length >= 2) {
    return { ...base, step: 'SELECT', multiTarget: true, server: source, loadChoices: action !== FORCE_ONLINE };
  }
  if (here) return { ...base, step: 'CONFIRM', multiTarget: false, targetServers: equivalencies[0]?.remote_sys ? [String(equivalencies[0].remote_sys)] : [] };
  if (action === FORCE_ONLINE) return { ...base, step: 'CONFIRM', multiTarget: false };
  // On a target: the request goes to the source, naming this server as the only target.
  const first = equivalencies[0];
  return {
    ...base, step: 'CONFIRM', multiTarget: false, server: source, tag: String(first?.remote_tag ?? tag), targetServers: [server],
  };
}

// ---- Edit properties ----

export const EDIT_ORDER = ['compression_level', 'resync_speed_max', 'resync_speed_min', 'switchback'] as const;

export const digitsOnly = (text: string) => text.replace(/[^0-9]/g, '');

export interface EditErrors {
  compression_level?: string;
  resync_speed_max?: string;
  resync_speed_min?: string;
}

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

/** The message keys shown under the fields of the edit form. */
export function mirrorEditErrors(values: PropertyValues): EditErrors {
  const errors: EditErrors = {};
  const level = text(values.compression_level);
  const max = text(values.resync_speed_max);
  const min = text(values.resync_speed_min);
  if (level === '') errors.compression_level = 'NotEntered';
  else if (Number(level) > 9) errors.compression_level = 'NetRaid_CompressionLevelTooBig';
  if (max === '') errors.resync_speed_max = 'NotEntered';
  if (min === '') errors.resync_speed_min = 'NotEntered';
  if (max !== '' && min !== '' && Number(max) <= Number(min)) {
    errors.resync_speed_max = 'NetRaid_ResyncSppedMaxMinValueWarningMax';
    errors.resync_speed_min = 'NetRaid_ResyncSppedMaxMinValueWarningMin';
  }
  return errors;
}

export function mirrorEditValid(values: PropertyValues): boolean {
  return Object.keys(mirrorEditErrors(values)).length === 0 && text(values.switchback) !== '';
}

/**
 * One update per field in the fixed order, reversed when the node would otherwise see the
 * maximum below the old minimum (or the minimum above the old maximum) in between.
 */
export function mirrorEditRequests(server: string, tag: string, values: PropertyValues, before?: PropertyValues): PropertyUpdate[] {
  const updates = EDIT_ORDER.map((name) => ({ server, tag, property_name: name, requestBody: { [name]: values[name] } }));
  if (!before) return updates;
  const oldMin = Number(text(before.resync_speed_min));
  const newMax = Number(text(values.resync_speed_max));
  const known = text(before.resync_speed_max) !== '' && text(before.resync_speed_min) !== '';
  // The maximum goes first in the fixed order: reverse when it would drop below the old minimum.
  return known && oldMin > newMax ? updates.reverse() : updates;
}

// ---- Values ----

/** A disk choice such as "/dev/sdb (20.0 GB)" is sent as its first word. */
export const firstWord = (choice: unknown) => text(choice).trim().split(/\s+/)[0] ?? '';

/** Resync progress: whole numbers as "N%", others with two decimals. */
export function percentText(percent: unknown): string {
  const value = Number(percent);
  if (!Number.isFinite(value)) return text(percent);
  return Number.isInteger(value) ? `${value}%` : `${value.toFixed(2)}%`;
}

/** The hierarchy types as shown: "Filesystem" reads "File System". */
export const hierarchyTypeText = (type: string) => type.replace('Filesystem', 'File System');
