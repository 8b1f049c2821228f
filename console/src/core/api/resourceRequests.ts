// Resource calls: properties, hierarchies, kit action parameters and the long streamed operations.
import { createClient } from './client';
import { LONG_OPERATION_TIMEOUT } from './limits';
import { encodeTag, encodedQuery, withQuery, type QueryObject } from './query';
import { streamedRequest } from './streaming';
import type { ProgressHandler } from './types';

const longClient = (node: string) => createClient(node, { timeout: LONG_OPERATION_TIMEOUT });

export async function getResource(node: string, tag: string): Promise<Record<string, unknown>> {
  return (await createClient(node).get(`/resource/${encodeTag(tag)}?kit_properties=all`)).data;
}

export async function getResourceHierarchy(node: string, tag?: string): Promise<{ resource_hierarchies?: unknown }> {
  const query = tag === undefined ? undefined : encodedQuery({ tags: tag });
  return (await createClient(node).get(withQuery('/resource-hierarchy', query))).data;
}

/** The tag is used as the caller gives it. */
export async function patchResourceProperty(node: string, tag: string, property: string, body: unknown): Promise<Record<string, unknown>> {
  return (await createClient(node).patch(`/resource/${tag}/property/${property}`, body)).data;
}

export async function getPropertyChoices(node: string, tag: string, property: string, query?: QueryObject): Promise<unknown> {
  const path = `/resource/${tag}/property/${property}/choices`;
  return (await createClient(node).get(withQuery(path, query && encodedQuery(query)))).data;
}

export async function reorderPriorities(node: string, tag: string, body: unknown, onProgress?: ProgressHandler): Promise<string> {
  const answer = await longClient(node).post(`/resource/${tag}/reorder-priorities`, body, streamedRequest(onProgress));
  return answer.data as string;
}

export async function getActionParameter(
  node: string, tag: string, action: string, parameter: string, selector: string, query?: QueryObject,
): Promise<unknown> {
  const path = `/resource/${tag}/action/${action}/parameter/${parameter}/${selector}`;
  return (await createClient(node).get(withQuery(path, query && encodedQuery(query)))).data;
}

export async function validateActionParameters(node: string, tag: string, action: string, body: unknown): Promise<unknown> {
  return (await longClient(node).post(`/resource/${tag}/action/${action}/parameter/validate-all`, body)).data;
}

export type ResourceVerb = 'restore' | 'remove' | 'unextend' | 'action';

/** One resource's streamed operation; for "action" the action name is appended when given. */
export async function postResourceOperation(
  node: string, tag: string, verb: ResourceVerb, body?: unknown, actionName?: string, onProgress?: ProgressHandler,
): Promise<string> {
  const suffix = verb === 'action' && actionName ? `/${actionName}` : '';
  const path = `resource/${encodeTag(tag)}/${verb}${suffix}`;
  return (await longClient(node).post(path, body ?? {}, streamedRequest(onProgress))).data as string;
}

/** In or out of service for several resources at once. */
export async function postResourcesOperation(
  node: string, verb: 'restore' | 'remove', body?: unknown, onProgress?: ProgressHandler,
): Promise<string> {
  return (await longClient(node).post(`resource/${verb}`, body ?? {}, streamedRequest(onProgress))).data as string;
}

export interface ResourceTemplate {
  application: string;
  resource: string;
  [field: string]: unknown;
}

export async function createResource(node: string, template: ResourceTemplate, onProgress?: ProgressHandler, signal?: AbortSignal): Promise<string> {
  const body = { action: 'create', validate_parameters: false, resource_template: template };
  const client = createClient(node, { timeout: LONG_OPERATION_TIMEOUT, signal });
  return (await client.post('resource', body, streamedRequest(onProgress))).data as string;
}

export async function preExtendResource(node: string, template: Record<string, unknown>, onProgress?: ProgressHandler): Promise<string> {
  const body = { action: 'pre-extend', validate_parameters: false, resource_template: template };
  return (await longClient(node).post('resource', body, streamedRequest(onProgress))).data as string;
}

export async function extendHierarchy(node: string, template: Record<string, unknown>, onProgress?: ProgressHandler): Promise<string> {
  const body = { action: 'extend', validate_parameters: false, hierarchy_template: template };
  return (await longClient(node).post('resource-hierarchy', body, streamedRequest(onProgress))).data as string;
}

export async function deleteHierarchies(node: string, roots: string[], onProgress?: ProgressHandler): Promise<string> {
  return (await longClient(node).post('resource-hierarchy/delete', { roots }, streamedRequest(onProgress))).data as string;
}
