// The SAP kit's rules: instance kinds, the levels, maintenance mode and the edit's local-only switch.
export const SAP_ID = { arkApp: 'appsuite', arkType: 'sap' };

export const PROTECTION_LEVELS = ['FULL', 'STANDARD', 'BASIC', 'MINIMUM'] as const;
export const RECOVERY_LEVELS = ['FULL', 'LOCAL', 'REMOTE', 'OFF'] as const;
export const RESOURCE_TYPE_KEYS = ['TYPE_CS', 'TYPE_ERS', 'TYPE_CI', 'TYPE_AS', 'TYPE_NEW_ERS'] as const;

/** Central services and enqueue replication instances depend on no other SAP resource. */
export const isCentralOrReplication = (instance: unknown): boolean => /^(ASCS|SCS|ERS)/.test(String(instance ?? ''));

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

export function sapEditValid(input: Record<string, unknown>, original: Record<string, unknown>): boolean {
  const set = ['switchback', ...EDITED_LEVELS].every((name) => typeof input[name] === 'string' && input[name] !== '');
  return set && (localOnlyAllowed(input, original) || input.switchback !== original.switchback);
}
