// Resource-template parameters of the kit forms: choices, defaults and validation.
import { createClient } from './client';
import { TEMPLATE_VALIDATION_TIMEOUT } from './limits';
import { encodedQuery, withQuery, type QueryObject } from './query';

export type TemplateMode = 'create' | 'extend' | 'pre-extend';

export interface TemplateTarget {
  application: string;
  resourceType: string;
  mode: TemplateMode;
}

const templatePath = ({ application, resourceType, mode }: TemplateTarget) =>
  `/resource-template/${application}/${resourceType}/${mode}/parameter`;

export async function getTemplateChoices(
  node: string, target: TemplateTarget, parameter: string, query?: QueryObject, signal?: AbortSignal,
): Promise<unknown> {
  const path = withQuery(`${templatePath(target)}/${parameter}/choices`, query && encodedQuery(query));
  return (await createClient(node, { signal }).get(path)).data;
}

export async function getTemplateDefault(
  node: string, target: TemplateTarget, parameter: string, query?: QueryObject, signal?: AbortSignal,
): Promise<unknown> {
  const path = withQuery(`${templatePath(target)}/${parameter}/default`, query && encodedQuery(query));
  return (await createClient(node, { signal }).get(path)).data;
}

export async function validateTemplate(node: string, target: TemplateTarget, body: unknown, signal?: AbortSignal): Promise<unknown> {
  const client = createClient(node, { timeout: TEMPLATE_VALIDATION_TIMEOUT, signal });
  return (await client.post(`${templatePath(target)}/validate-all`, body)).data;
}
