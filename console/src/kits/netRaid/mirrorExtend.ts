// The block mirror's part of the extend wizard: the entry with one replication entry per server
// that already holds the mirror, the fields it requires, the validation with the node's refusals
// on their fields, and the request entry.
import { ApiError, ApiValidationError } from '../../core/api/errors';
import type { StatusRecord } from '../../core/api/types';
import { isParamException } from '../../operations/kitform/paramException';
import { getTemplateChoices, getTemplateDefault, validateTemplate } from '../../operations/kitform/templateCalls';
import {
  isValidAnswer, type ExtendBaseParameters, type FieldErrors, type KitExtendFormValue, type KitExtendValidation, type MessageSource,
  type ParameterResult,
} from '../../operations/kitform/types';
import { lookupResource } from '../../views/tree/model/statusIndex';
import { baseExtendRequestBody } from '../BaseKitDescriptor';
import { MIRROR_ID, firstWord } from './mirrorRules';

/** How the target replicates from one server that holds the mirror. */
export interface ReplicationEntry {
  replication_path: string;
  async: string;
}
export type ReplicationInfo = Record<string, ReplicationEntry>;

/** The entry's lists; `replication_path` holds one list per holding server. */
export interface MirrorExtendChoices {
  device: string[];
  replication_path: Record<string, string[]>;
  async: string[];
}

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));
const REQUIRED: MessageSource[] = [{ id: 'ValueIsRequired' }];

/** The template server followed by the remote servers of the template resource's equivalencies. */
export function holdingServers(allStatus: Record<string, StatusRecord>, templateServer: string, templateTag: string): string[] {
  const servers = [templateServer];
  for (const eq of lookupResource(allStatus, templateServer, templateTag)?.equivalencies ?? []) {
    const server = text(eq.remote_sys);
    if (server !== '' && !servers.includes(server)) servers.push(server);
  }
  return servers;
}

/** The error field names of one server's replication entry. */
export const replicationErrorFields = (server: string) => [`replication_path_${server}`, `async_${server}`];

export const replicationInfoOf = (entry: KitExtendFormValue | undefined): ReplicationInfo =>
  (entry?.replication_info && typeof entry.replication_info === 'object' ? entry.replication_info as ReplicationInfo : {});

export const mirrorChoicesOf = (entry: KitExtendFormValue): Partial<MirrorExtendChoices> =>
  (entry.choices ?? {}) as unknown as Partial<MirrorExtendChoices>;

/** "ValueIsRequired" on every empty field: the tag, disk, bitmap and each server's path and type. */
export function requiredErrors(entry: KitExtendFormValue): FieldErrors {
  const errors: FieldErrors = {};
  for (const field of ['targetTag', 'device', 'bitmap']) if (text(entry[field]) === '') errors[field] = REQUIRED;
  for (const [server, info] of Object.entries(replicationInfoOf(entry))) {
    const [pathField, typeField] = replicationErrorFields(server);
    if (text(info.replication_path) === '') errors[pathField] = REQUIRED;
    if (text(info.async) === '') errors[typeField] = REQUIRED;
  }
  return errors;
}

/** One parameter's answer; the node's refusal of one parameter lands on that field. */
async function asked<T>(field: string, call: () => Promise<T>, fallback: T, errors: FieldErrors): Promise<T> {
  try {
    return await call();
  } catch (failure) {
    if (isParamException(failure)) Object.assign(errors, failure.inputErrors);
    else if (failure instanceof ApiError && failure.statusCode === 400) errors[field] = [{ id: failure.message || 'FetchValueFailed' }];
    else throw failure;
    return fallback;
  }
}

export async function createMirrorExtendDefault(
  templateServer: string, templateTag: string, targetServer: string, allStatus: Record<string, StatusRecord>,
): Promise<KitExtendFormValue> {
  const query = { template_sys: templateServer, template_tag: templateTag };
  const errors: FieldErrors = {};
  const ask = <T>(field: string, selector: 'default' | 'choices', parameter: string, fallback: T, extra: Record<string, string> = {}) =>
    asked(field, async () => (selector === 'default'
      ? getTemplateDefault('extend', MIRROR_ID, parameter, targetServer, { ...query, ...extra })
      : getTemplateChoices('extend', MIRROR_ID, parameter, targetServer, { ...query, ...extra })) as Promise<T>, fallback, errors);

  // One replication type for every server, then each server's paths in order.
  const type = text(await ask<unknown>('async', 'default', 'async', ''));
  const types = (await ask<unknown[]>('async', 'choices', 'async', [])).map(text);
  const replicationInfo: ReplicationInfo = {};
  const pathChoices: Record<string, string[]> = {};
  for (const server of holdingServers(allStatus, templateServer, templateTag)) {
    const [pathField] = replicationErrorFields(server);
    pathChoices[server] = (await ask<unknown[]>(pathField, 'choices', 'replication_path', [], { other_target_sys: server })).map(text);
    replicationInfo[server] = { replication_path: pathChoices[server][0] ?? '', async: type };
  }
  const [bitmap, tag, devices] = await Promise.all([
    ask<unknown>('bitmap', 'default', 'bitmap', ''),
    ask<unknown>('targetTag', 'default', 'tag', ''),
    ask<unknown[]>('device', 'choices', 'device', []),
  ]);
  const deviceChoices = devices.map(text);
  const entry: KitExtendFormValue = {
    arkId: { ...MIRROR_ID },
    templateTag,
    errors: {},
    targetTag: text(tag),
    bitmap: text(bitmap),
    device: deviceChoices[0] ?? '',
    replication_info: replicationInfo,
    defaults: { bitmap: text(bitmap), targetTag: text(tag), replication_info: replicationInfo },
    // The framework keeps lists by name; the path lists are keyed by server.
    choices: { device: deviceChoices, replication_path: pathChoices, async: types } as MirrorExtendChoices as unknown as Record<string, unknown[]>,
  };
  // What the node refused stays ahead of what is merely missing.
  return { ...entry, errors: { ...requiredErrors(entry), ...errors } };
}

/** Ready for the node: a tag, a disk, a bitmap and a path and type towards every holding server. */
export function extendEntryComplete(entry: KitExtendFormValue): boolean {
  const info = Object.values(replicationInfoOf(entry));
  return info.length > 0 && Object.keys(requiredErrors(entry)).length === 0;
}

/** The node's refusals as errors of the fields the form shows. */
export function refusedFieldErrors(parameters: Record<string, Partial<ParameterResult>> | undefined, servers: string[]): FieldErrors {
  const errors: FieldErrors = {};
  for (const [name, answer] of Object.entries(parameters ?? {})) {
    if (!answer || answer.is_valid === 'valid' || !answer.message) continue;
    const refusal = [{ id: answer.message }];
    if (name === 'tag') errors.targetTag = refusal;
    else if (name === 'device' || name === 'bitmap') errors[name] = refusal;
    else if (name === 'replication_info') for (const server of servers) errors[replicationErrorFields(server)[0]] = refusal;
  }
  return errors;
}

export async function validateMirrorExtend(targetServer: string, base: ExtendBaseParameters, entry: KitExtendFormValue): Promise<KitExtendValidation> {
  if (!extendEntryComplete(entry)) return { isValid: false, message: '', inputErrors: requiredErrors(entry) };
  const info = replicationInfoOf(entry);
  try {
    const answer = await validateTemplate('extend', MIRROR_ID, targetServer, {
      ...base, replication_info: info, bitmap: text(entry.bitmap), device: text(entry.device),
    });
    return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', inputErrors: refusedFieldErrors(answer.parameters, Object.keys(info)) };
  } catch (failure) {
    // A refusal answered with 400 still names its fields: show them there.
    const body = failure instanceof ApiValidationError ? failure.validationResults as { message?: string; parameters?: Record<string, ParameterResult> } : undefined;
    const inputErrors = refusedFieldErrors(body?.parameters, Object.keys(info));
    if (Object.keys(inputErrors).length === 0) throw failure;
    return { isValid: false, message: text(body?.message) || (failure as Error).message, inputErrors };
  }
}

export function mirrorExtendRequestBody(templateTag: string, entry: KitExtendFormValue | undefined): Record<string, unknown> {
  return {
    ...baseExtendRequestBody(templateTag, entry),
    replication_info: replicationInfoOf(entry), bitmap: text(entry?.bitmap), device: firstWord(entry?.device),
  };
}
