// The DRBD part of the extend wizard: defaults with the replication entry towards every server
// that already holds the resource, the validation and the request entry.
import { ApiError } from '../../core/api/errors';
import type { StatusRecord } from '../../core/api/types';
import { ParamException } from '../../operations/kitform/paramException';
import { getTemplateChoices, getTemplateDefault, validateTemplate } from '../../operations/kitform/templateCalls';
import {
  isValidAnswer, type ExtendBaseParameters, type FieldErrors, type KitExtendFormValue, type KitExtendValidation,
} from '../../operations/kitform/types';
import { baseExtendRequestBody } from '../BaseKitDescriptor';
import { DRBD_ID, firstWord } from './drbdRules';

export interface ReplicationEntry {
  replication_path: string;
  replication_mode: string;
}
export type ReplicationInfo = Record<string, ReplicationEntry>;

/** The entry's choices; `replication_path` holds one list per holding server. */
export interface DrbdExtendChoices {
  device: string[];
  replication_path: Record<string, string[]>;
  replication_mode: string[];
}

export interface DrbdExtendEntry extends KitExtendFormValue {
  device: string;
  replication_info: ReplicationInfo;
}

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

/** The template server followed by the servers of the template resource's equivalencies. */
export function holdingServers(allStatus: Record<string, StatusRecord>, templateServer: string, templateTag: string): string[] {
  const resource = allStatus[templateServer]?.resources.find((r) => r.tag === templateTag);
  const others = (resource?.equivalencies ?? []).map((e) => text(e.remote_sys)).filter((s) => s !== '' && s !== templateServer);
  return [templateServer, ...others.filter((s, index) => others.indexOf(s) === index)];
}

/** One parameter's answer; a parameter the node refuses (400) leaves its error on that field. */
async function asked<T>(parameter: string, call: () => Promise<T>, fallback: T, errors: FieldErrors): Promise<T> {
  try {
    return await call();
  } catch (failure) {
    if (failure instanceof ParamException) {
      Object.assign(errors, failure.inputErrors);
    } else if (failure instanceof ApiError && failure.statusCode === 400) {
      errors[parameter] = [{ id: 'FetchValueFailed' }];
    } else {
      throw failure;
    }
    return fallback;
  }
}

export async function createDrbdExtendDefault(
  templateServer: string, templateTag: string, targetServer: string, allStatus: Record<string, StatusRecord>,
): Promise<DrbdExtendEntry> {
  const query = { template_sys: templateServer, template_tag: templateTag };
  const errors: FieldErrors = {};
  const [mode, modes, tag, devices] = await Promise.all([
    asked('replication_mode', () => getTemplateDefault('extend', DRBD_ID, 'replication_mode', targetServer, query), '', errors),
    asked('replication_mode', () => getTemplateChoices('extend', DRBD_ID, 'replication_mode', targetServer, query), [] as unknown[], errors),
    asked('targetTag', () => getTemplateDefault('extend', DRBD_ID, 'tag', targetServer, query), '', errors),
    asked('device', () => getTemplateChoices('extend', DRBD_ID, 'device', targetServer, query), [] as unknown[], errors),
  ]);
  const servers = holdingServers(allStatus, templateServer, templateTag);
  const paths = await Promise.all(servers.map((server) => asked(
    `replication_path_${server}`,
    () => getTemplateChoices('extend', DRBD_ID, 'replication_path', targetServer, { ...query, other_target_sys: server }),
    [] as unknown[], errors,
  )));
  const replicationInfo: ReplicationInfo = {};
  const pathChoices: Record<string, string[]> = {};
  servers.forEach((server, index) => {
    pathChoices[server] = paths[index].map(text);
    replicationInfo[server] = { replication_path: pathChoices[server][0] ?? '', replication_mode: text(mode) };
  });
  const deviceChoices = devices.map(text);
  return {
    arkId: DRBD_ID,
    templateTag,
    errors,
    targetTag: text(tag),
    device: deviceChoices[0] ?? '',
    replication_info: replicationInfo,
    defaults: { targetTag: text(tag), replication_info: replicationInfo },
    // The framework keeps choices as lists by name; this kit's path lists are keyed by server.
    choices: { device: deviceChoices, replication_path: pathChoices, replication_mode: modes.map(text) } as DrbdExtendChoices as unknown as Record<string, unknown[]>,
  };
}

export const replicationInfoOf = (entry: KitExtendFormValue | undefined): ReplicationInfo =>
  (entry?.replication_info && typeof entry.replication_info === 'object' ? entry.replication_info as ReplicationInfo : {});

/** Ready for the node: a replication entry with path and mode per server, a tag and a device. */
export function extendEntryComplete(entry: KitExtendFormValue): boolean {
  const info = Object.values(replicationInfoOf(entry));
  return info.length > 0 && info.every((e) => text(e.replication_path) !== '' && text(e.replication_mode) !== '')
    && text(entry.targetTag) !== '' && text(entry.device) !== '';
}

export async function validateDrbdExtend(targetServer: string, base: ExtendBaseParameters, entry: KitExtendFormValue): Promise<KitExtendValidation> {
  if (!extendEntryComplete(entry)) return { isValid: false, message: '', inputErrors: {} };
  const answer = await validateTemplate('extend', DRBD_ID, targetServer, {
    ...base, replication_info: replicationInfoOf(entry), device: text(entry.device),
  });
  return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', inputErrors: {} };
}

export function drbdExtendRequestBody(templateTag: string, entry: KitExtendFormValue | undefined): Record<string, unknown> {
  return { ...baseExtendRequestBody(templateTag, entry), replication_info: replicationInfoOf(entry), device: firstWord(entry?.device) };
}

/** The error fields of one server's replication entry. */
export const replicationErrorFields = (server: string) => [`replication_path_${server}`, `replication_mode_${server}`];
