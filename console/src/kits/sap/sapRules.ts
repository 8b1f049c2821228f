// The SAP kit's rules: instance kinds, the levels, the create parameters, maintenance mode and the
// edit's local-only switch.
import { list, text } from '../shape/shapeRules';

export const SAP_ID = { arkApp: 'appsuite', arkType: 'sap' };

export const PROTECTION_LEVELS = ['FULL', 'STANDARD', 'BASIC', 'MINIMUM'] as const;
export const RECOVERY_LEVELS = ['FULL', 'LOCAL', 'REMOTE', 'OFF'] as const;
export const RESOURCE_TYPE_KEYS = ['TYPE_CS', 'TYPE_ERS', 'TYPE_CI', 'TYPE_AS', 'TYPE_NEW_ERS'] as const;

/** Central services and enqueue replication instances depend on no other SAP resource. */
export const isCentralOrReplication = (instance: unknown): boolean => /^(ASCS|SCS|ERS)/.test(String(instance ?? ''));

const CREATE_SCALARS = ['sid', 'instance', 'automate_fs_creation', 'protection_level', 'recovery_level', 'tag', 'switchback'] as const;
const CREATE_LISTS = ['ip_resources', 'fs_resources', 'sap_resources'] as const;

/**
 * Both validate-alls and the create request: empty texts are left out, the three resource lists
 * always go, empty or not (the node reads each of them). A hidden file system selection keeps
 * its values; central services and enqueue replication depend on no SAP resource.
 */
export function sapCreateParameters(form: Record<string, unknown>): Record<string, unknown> {
  const parameters: Record<string, unknown> = {};
  for (const name of CREATE_SCALARS) if (text(form[name]) !== '') parameters[name] = text(form[name]);
  for (const name of CREATE_LISTS) parameters[name] = list(form[name]);
  if (isCentralOrReplication(form.instance)) parameters.sap_resources = [];
  return parameters;
}

/** The message key of an `sap_resource_type` (1 to 5); the number itself otherwise. */
export const resourceTypeKey = (type: unknown): string | undefined => RESOURCE_TYPE_KEYS[Number(type) - 1];

export const maintenanceEnabled = (status: unknown): boolean =>
  ((status as { status?: unknown } | undefined)?.status ?? 'Not enabled') !== 'Not enabled';

/** Kit states in which an instance may be migrated. */
export const migrateEnabled = (kitState: string | undefined): boolean => kitState === 'ISP' || kitState === 'ISU';

const EDITED_LEVELS = ['protection_level', 'recovery_level', 'set_maintenance_mode_state'] as const;

/** "Update Local Server Only?" may be chosen only while a level or the maintenance mode differs. */
export const localOnlyAllowed = (input: Record<string, unknown>, original: Record<string, unknown>): boolean =>
  EDITED_LEVELS.some((name) => input[name] !== original[name]);

/** Whose change the result reports: the cluster's when maintenance mode changed for every server,
 *  the local server's otherwise (a level change, a switchback change, or anything local only). */
export const sapEditScope = (input: Record<string, unknown>, original: Record<string, unknown>): 'Cluster' | 'Local' =>
  (input.set_maintenance_mode_state !== original.set_maintenance_mode_state && input.local_update_only !== 'Yes' ? 'Cluster' : 'Local');

export function sapEditValid(input: Record<string, unknown>, original: Record<string, unknown>): boolean {
  const set = ['switchback', ...EDITED_LEVELS].every((name) => typeof input[name] === 'string' && input[name] !== '');
  return set && (localOnlyAllowed(input, original) || input.switchback !== original.switchback);
}
