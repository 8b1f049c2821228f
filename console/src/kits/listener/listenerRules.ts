// The Oracle listener kit's rules: the configuration-file list, the required step's parameters, the
// create request, the extend defaults' check and the edit form's values and updates.
import type { ArkId, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const LISTENER_ID: ArkId = { arkApp: 'database', arkType: 'listener' };

export const PROTECTION_LEVELS = ['Full', 'Intermediate', 'Minimal'] as const;
export const RECOVERY_LEVELS = ['Standard', 'Optional'] as const;

const text = (value: unknown) => (typeof value === 'string' ? value : '');
export const textList = (value: unknown): string[] => (Array.isArray(value) ? value.map(String) : []);

/** The configuration files offered: the root "/" alone means the node knows none. */
export const configFileChoices = (choices: unknown[]) => choices.map(String).filter((file) => file !== '/');

export const initialListenerCreateForm = () => ({
  config_file: '', exe_dir: '', listener: [] as string[], editableUser: false, user: '',
  protection_level: 'Full', recovery_level: 'Standard', ip_resource: [] as string[], tag: '', switchback: 'INTELLIGENT',
});

/** The required step's validate-all parameters. */
export const requiredParameters = (form: Record<string, unknown>) => ({
  config_file: form.config_file, listener: textList(form.listener), exe_dir: form.exe_dir, user: form.user,
});

/** The create request (and the last validation): every field but the kit identity and the user flag. */
export function listenerCreateFields(form: Record<string, unknown>): Record<string, unknown> {
  const { arkId: _arkId, editableUser: _editableUser, ...fields } = form;
  return { ...fields, listener: textList(form.listener), ip_resource: textList(form.ip_resource) };
}

/** The extend defaults are used as they are; one holding a space is no answer a node gives. */
export const extendDefaultsInvalid = (...values: unknown[]) => values.some((value) => text(value).includes(' '));

export function listenerEditInputs(switchback: unknown, kitProperties: Record<string, unknown> | undefined): PropertyValues {
  return {
    switchback: text(switchback),
    protection_level: text(kitProperties?.protection_level),
    recovery_level: text(kitProperties?.recovery_level),
    listener: textList(kitProperties?.listener),
    ip_resource: [],
  };
}

export const listenerEditValid = (inputs: PropertyValues) =>
  Boolean(text(inputs.protection_level) && text(inputs.recovery_level) && text(inputs.switchback));

/** One update per input value, except an empty listener or IP resource list. */
export function listenerEditRequests(server: string, tag: string, inputs: PropertyValues): PropertyUpdate[] {
  return Object.entries(inputs)
    .filter(([name, value]) => !((name === 'listener' || name === 'ip_resource') && textList(value).length === 0))
    .map(([name, value]) => ({ server, tag, property_name: name, requestBody: { [name]: value } }));
}
