// The block mirror's create form as plain functions: the hierarchy types and the fields each one
// asks, the loads that follow a type or a tag, the steps' rules, and what validation and the
// create request send.
import { getTemplateChoices, getTemplateDefault } from '../../operations/kitform/templateCalls';
import type { FormAndChoices } from '../../operations/kitform/createFormSlice';
import type { SetUpForm } from '../../operations/kitform/types';
import { MIRROR_ID, firstWord } from './mirrorRules';

export const NEW_FILESYSTEM = 'Replicate New Filesystem';
export const EXISTING_FILESYSTEM = 'Replicate Existing Filesystem';
export const REPLICATION_ONLY = 'Data Replication Resource';
export const HIERARCHY_TYPES = [NEW_FILESYSTEM, EXISTING_FILESYSTEM, REPLICATION_ONLY] as const;

export const SYNCHRONOUS = 'synchronous';
export const ASYNCHRONOUS = 'asynchronous';

/** The display name of the kit, also the resource of its "{resource} Resource Tag" label. */
export const MIRROR_NAME = 'Mirrocast';

export type FormValues = Record<string, unknown>;

export const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

export const initialMirrorCreateForm = (): FormValues => ({
  arkId: { ...MIRROR_ID },
  hierarchy_type: '', device: '', mount_point: '', fs_type: '', fs_tag: '', bitmap: '',
  async: SYNCHRONOUS, switchback: 'INTELLIGENT', tag: '',
});

/** The fields that depend on the hierarchy type; a change of type empties them and their lists. */
export const TYPE_FIELDS = ['device', 'fs_type', 'mount_point'] as const;
export type TypeField = (typeof TYPE_FIELDS)[number];

/** The required step's fields of a hierarchy type, in the order they are shown. */
export function typeFields(type: string): TypeField[] {
  switch (type) {
    case NEW_FILESYSTEM: return ['device', 'mount_point', 'fs_type'];
    case EXISTING_FILESYSTEM: return ['mount_point'];
    case REPLICATION_ONLY: return ['device'];
    default: return [];
  }
}

/** A mirror with a file system on top: it has a file-system tag. */
export const hasFileSystem = (type: string) => type === NEW_FILESYSTEM || type === EXISTING_FILESYSTEM;

/** The choices and defaults a hierarchy type loads, each under its own form name. */
export function typeLoads(type: string): TypeField[] {
  switch (type) {
    case NEW_FILESYSTEM: return ['device', 'fs_type'];
    case EXISTING_FILESYSTEM: return ['mount_point'];
    case REPLICATION_ONLY: return ['device'];
    default: return [];
  }
}

/** One load of a type change: the field's choices (and, for the file-system type, its default). */
export function typeLoad(field: TypeField, type: string, server: string) {
  return async (signal: AbortSignal): Promise<FormAndChoices> => {
    const query = { hierarchy_type: type };
    if (field === 'fs_type') {
      const [choices, preset] = await Promise.all([
        getTemplateChoices('create', MIRROR_ID, 'fs_type', server, query, signal),
        getTemplateDefault('create', MIRROR_ID, 'fs_type', server, query, signal),
      ]);
      return { formValue: { fs_type: text(preset) }, choices: { fs_type: choices.map(text) } };
    }
    const choices = await getTemplateChoices('create', MIRROR_ID, field, server, query, signal);
    return { choices: { [field]: choices.map(text) } };
  };
}

/** What a type change does at once: the type set, its fields and their lists emptied. */
export const typeChange = (type: string) => ({
  formValue: { hierarchy_type: type, device: '', fs_type: '', mount_point: '' },
  choices: { device: [], fs_type: [], mount_point: [] },
});

export const setUpRequired: SetUpForm = async ({ formValue }) => ({
  formValue: { ...initialMirrorCreateForm(), ...formValue, arkId: { ...MIRROR_ID } },
  choices: { hierarchy_type: [...HIERARCHY_TYPES] },
});

export function requiredStepValid(form: FormValues): boolean {
  const type = text(form.hierarchy_type);
  return HIERARCHY_TYPES.includes(type as never) && typeFields(type).every((field) => text(form[field]) !== '');
}

const withoutEmpty = (fields: Record<string, string>) => Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== ''));

/** Required step validation: the type and its fields, the disk as its whole choice text. */
export const requiredValidationParameters = (form: FormValues) => withoutEmpty({
  hierarchy_type: text(form.hierarchy_type), device: text(form.device), fs_type: text(form.fs_type), mount_point: text(form.mount_point),
});

/** The query of the tag defaults: the disk for a bare mirror, else the mount point. */
export function tagDefaultQuery(form: FormValues): Record<string, string> {
  const type = text(form.hierarchy_type);
  return type === REPLICATION_ONLY
    ? { hierarchy_type: type, device: text(form.device) }
    : { hierarchy_type: type, mount_point: text(form.mount_point) };
}

/** The query of the bitmap default, or nothing while a tag it needs is missing. */
export function bitmapQuery(form: FormValues): Record<string, string> | undefined {
  const tag = text(form.tag);
  const fsTag = text(form.fs_tag);
  if (tag === '') return undefined;
  if (hasFileSystem(text(form.hierarchy_type))) return fsTag === '' ? undefined : { fs_tag: fsTag, tag };
  return { tag };
}

export async function loadBitmapDefault(form: FormValues, server: string, signal?: AbortSignal): Promise<string | undefined> {
  const query = bitmapQuery(form);
  if (!query) return undefined;
  return text(await getTemplateDefault('create', MIRROR_ID, 'bitmap', server, query, signal));
}

export const setUpOptions: SetUpForm = async ({ formValue, server }) => {
  const next: FormValues = { ...formValue, switchback: 'INTELLIGENT' };
  try {
    const query = tagDefaultQuery(formValue);
    const [tag, fsTag] = await Promise.all([
      getTemplateDefault('create', MIRROR_ID, 'tag', server, query),
      hasFileSystem(text(formValue.hierarchy_type)) ? getTemplateDefault('create', MIRROR_ID, 'fs_tag', server, query) : Promise.resolve(''),
    ]);
    Object.assign(next, { tag: text(tag), fs_tag: text(fsTag) });
    const bitmap = await loadBitmapDefault(next, server);
    if (bitmap !== undefined) next.bitmap = bitmap;
    return { formValue: next, choices: {} };
  } catch (error) {
    return { formValue: next, choices: {}, error };
  }
};

export function optionsStepValid(form: FormValues, typing: boolean): boolean {
  if (typing) return false;
  const needed = ['tag', 'switchback', 'bitmap', 'async', ...(hasFileSystem(text(form.hierarchy_type)) ? ['fs_tag'] : [])];
  return needed.every((field) => text(form[field]) !== '');
}

const OPTION_FIELDS = ['hierarchy_type', 'device', 'mount_point', 'fs_type', 'fs_tag', 'bitmap', 'async', 'switchback', 'tag'] as const;

/** Options step validation: every field but the kit identity, empty ones left out. */
export const optionsValidationParameters = (form: FormValues) =>
  withoutEmpty(Object.fromEntries(OPTION_FIELDS.map((field) => [field, text(form[field])])));

/** The create request's fields: the disk as its device name; the type's own fields left out when empty. */
export function createRequestFields(form: FormValues): Record<string, string> {
  return {
    tag: text(form.tag), switchback: text(form.switchback), bitmap: text(form.bitmap), async: text(form.async),
    hierarchy_type: text(form.hierarchy_type),
    ...withoutEmpty({ device: firstWord(form.device), fs_tag: text(form.fs_tag), fs_type: text(form.fs_type), mount_point: text(form.mount_point) }),
  };
}
