// The calls kit forms make to the node: template defaults, choices and validation by kit identity
// and mode, kit action parameters and property choices.
import * as api from '../../core/api';
import type { QueryObject } from '../../core/api/query';
import type { ArkId, TemplateMode, ValidateAllResult } from './types';

const target = (mode: TemplateMode, arkId: ArkId) => ({ application: arkId.arkApp, resourceType: arkId.arkType, mode });

export async function getTemplateChoices(
  mode: TemplateMode, arkId: ArkId, parameter: string, server: string, query?: QueryObject, signal?: AbortSignal,
): Promise<unknown[]> {
  const answer = (await api.getTemplateChoices(server, target(mode, arkId), parameter, query, signal)) as { choices?: unknown[] };
  return Array.isArray(answer?.choices) ? answer.choices : [];
}

export async function getTemplateDefault(
  mode: TemplateMode, arkId: ArkId, parameter: string, server: string, query?: QueryObject, signal?: AbortSignal,
): Promise<unknown> {
  const answer = (await api.getTemplateDefault(server, target(mode, arkId), parameter, query, signal)) as { default?: unknown };
  return answer?.default;
}

export async function validateTemplate(mode: TemplateMode, arkId: ArkId, server: string, parameters: Record<string, unknown>): Promise<ValidateAllResult> {
  return (await api.validateTemplate(server, target(mode, arkId), parameters)) as ValidateAllResult;
}

export async function getActionParameter(
  server: string, tag: string, action: string, parameter: string, selector: 'default' | 'choices', query?: QueryObject,
): Promise<unknown> {
  const answer = (await api.getActionParameter(server, tag, action, parameter, selector, query)) as Record<string, unknown>;
  return answer?.[selector];
}

export async function validateActionParameters(server: string, tag: string, action: string, parameters: Record<string, unknown>): Promise<ValidateAllResult> {
  return (await api.validateActionParameters(server, tag, action, parameters)) as ValidateAllResult;
}

export async function getPropertyChoices(server: string, tag: string, property: string, query?: QueryObject): Promise<unknown[]> {
  const answer = (await api.getPropertyChoices(server, tag, property, query)) as { choices?: unknown[] };
  return Array.isArray(answer?.choices) ? answer.choices : [];
}
