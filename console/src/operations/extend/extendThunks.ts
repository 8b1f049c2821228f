// The extend wizard's asynchronous actions. Every call goes to the target server.
import { ApiValidationError } from '../../core/api/errors';
import { extendHierarchy, preExtendResource as postPreExtend } from '../../core/api';
import { statusLineStatus } from '../../core/api/statusLine';
import type { StatusRecord } from '../../core/api/types';
import { createAppAsyncThunk } from '../../core/store/appThunk';
import { descriptorForResource, findKitDescriptorById } from '../../kits/registry';
import { getTemplateChoices, validateTemplate } from '../kitform/templateCalls';
import type { ExtendBaseParameters, FieldErrors, KitExtendFormValue, MessageSource } from '../kitform/types';
import {
  DEFAULT_TEMPLATE_PRIORITY, UNIMPLEMENTED, extendStateOf, isHttp400, overallErrorOf,
  setCurrentProgressEvent, type OverallError, type Priorities,
} from './extendState';
import { tagsFromTrailer } from './extendLookups';

/** A failure that files one overall error (replacing all others); `cleared` means only clear them. */
export interface OverallFailure {
  tag?: string;
  overall?: OverallError;
  errorMessage?: string;
  cleared?: boolean;
}

export interface PriorityArgument {
  templateServer: string;
  targetServer: string;
  templateTag: string;
  arkApp?: string;
  arkType?: string;
}

const priorityList = (values: unknown[]) => values.map(Number).filter((n) => !Number.isNaN(n));

async function targetChoices(argument: PriorityArgument, templatePriority: number): Promise<number[]> {
  const { templateServer, targetServer, templateTag, arkApp = '', arkType = '' } = argument;
  return priorityList(await getTemplateChoices('pre-extend', { arkApp, arkType }, 'target_priority', targetServer, {
    template_sys: templateServer, template_tag: templateTag, template_priority: String(templatePriority),
  }));
}

function priorityFailure(failure: unknown, argument: PriorityArgument, phase: 'INIT' | 'UPDATE'): OverallFailure {
  if (isHttp400(failure)) return { cleared: true };
  return { tag: argument.templateTag, overall: overallErrorOf(failure, argument.targetServer, phase) };
}

function requireKit(argument: PriorityArgument) {
  if (!argument.arkApp || !argument.arkType) throw new Error(`${UNIMPLEMENTED}${argument.templateTag}`);
}

export const getPriorityDefault = createAppAsyncThunk(
  'extend_ark/getPriorityDefault',
  async (argument: PriorityArgument, { rejectWithValue }) => {
    try {
      requireKit(argument);
      const { templateServer, targetServer, templateTag, arkApp = '', arkType = '' } = argument;
      const templateList = priorityList(await getTemplateChoices('pre-extend', { arkApp, arkType }, 'template_priority', targetServer, {
        template_sys: templateServer, template_tag: templateTag,
      }));
      const templatePriority = templateList.length > 0 ? templateList[0] : DEFAULT_TEMPLATE_PRIORITY;
      const targetList = await targetChoices(argument, templatePriority);
      const defaults: Priorities = { templatePriority, targetPriority: targetList.length > 0 ? targetList[0] : 0 };
      return { defaults, choices: { templatePriority: templateList, targetPriority: targetList } };
    } catch (failure) {
      return rejectWithValue(priorityFailure(failure, argument, 'INIT'));
    }
  },
);

export const getUpdatedTargetPriority = createAppAsyncThunk(
  'extend_ark/getUpdatedTargetPriority',
  async (argument: PriorityArgument & { templatePriority: number }, { rejectWithValue }) => {
    try {
      requireKit(argument);
      const list = await targetChoices(argument, argument.templatePriority);
      return { targetPriority: list.length > 0 ? list[0] : 0, choices: list };
    } catch (failure) {
      return rejectWithValue(priorityFailure(failure, argument, 'UPDATE'));
    }
  },
);

export interface PreExtendBody {
  template_sys: string;
  template_tag: string;
  template_priority: number;
  target_priority: number;
}

export interface PreExtendValidationFailure extends OverallFailure {
  fieldErrors?: Record<string, MessageSource[]>;
}

export const validatePreExtendResourceForm = createAppAsyncThunk(
  'extend_ark/validatePreExtendResourceForm',
  async (argument: { server: string; application: string; resource: string; body: PreExtendBody }, { rejectWithValue }) => {
    const { server, application, resource, body } = argument;
    try {
      return await validateTemplate('pre-extend', { arkApp: application, arkType: resource }, server, { ...body });
    } catch (failure) {
      if (failure instanceof ApiValidationError) {
        const answer = failure.validationResults as { parameters?: Record<string, { is_valid?: string; message?: string }> } | undefined;
        const fieldErrors: Record<string, MessageSource[]> = {};
        for (const [name, result] of Object.entries(answer?.parameters ?? {})) {
          if (result?.is_valid === 'invalid') fieldErrors[name] = [{ id: result.message || 'UnknownError' }];
        }
        if (Object.keys(fieldErrors).length > 0) return rejectWithValue({ fieldErrors } as PreExtendValidationFailure);
        return rejectWithValue({ errorMessage: failure.message || 'UnknownError' } as PreExtendValidationFailure);
      }
      return rejectWithValue({ tag: body.template_tag, overall: overallErrorOf(failure, server, 'PRE_EXTEND') } as PreExtendValidationFailure);
    }
  },
);

export const preExtendResource = createAppAsyncThunk(
  'extend_ark/preExtendResource',
  async (argument: { server: string; body: PreExtendBody }, { dispatch, rejectWithValue }) => {
    try {
      const output = await postPreExtend(argument.server, { ...argument.body }, (text) => {
        if (text) dispatch(setCurrentProgressEvent(text));
      });
      return { output, status: statusLineStatus(output), tags: tagsFromTrailer(output) };
    } catch (failure) {
      return rejectWithValue({
        tag: argument.body.template_tag, overall: overallErrorOf(failure, argument.server, 'PRE_EXTEND'), errorMessage: 'Error',
      } as OverallFailure);
    }
  },
);

export interface DefaultsArgument {
  templateServer: string;
  templateTags: string[];
  targetServer: string;
  allStatus: Record<string, StatusRecord>;
}

export const setDefaultKitExtendFormValues = createAppAsyncThunk(
  'extend_ark/setDefaultKitExtendFormValues',
  async ({ templateServer, templateTags, targetServer, allStatus }: DefaultsArgument, { getState, rejectWithValue }) => {
    const existing = extendStateOf(getState()).extendFormValue.tagToKitFormValue;
    const made: Record<string, KitExtendFormValue> = {};
    for (const tag of templateTags) {
      const descriptor = descriptorForResource(allStatus, templateServer, tag);
      if (!descriptor || existing[tag]) continue;
      try {
        const entry = await descriptor.getKitExtendComponents().advanced.createDefaultFormValue(templateServer, tag, targetServer, allStatus);
        if (entry) made[tag] = entry;
      } catch (failure) {
        return rejectWithValue({
          made, tag, overall: overallErrorOf(failure, targetServer, 'INIT'), errorMessage: 'SomeError',
        } as OverallFailure & { made: Record<string, KitExtendFormValue> });
      }
    }
    return made;
  },
);

export const updateFieldsKitExtendFormValue = createAppAsyncThunk(
  'extend_ark/updateFieldsKitExtendFormValue',
  async ({ templateTag, updatedField }: { templateTag: string; updatedField: string }, { getState, rejectWithValue }) => {
    const form = extendStateOf(getState()).extendFormValue;
    const entry = form.tagToKitFormValue[templateTag];
    if (!entry) return { templateTag, changes: undefined };
    try {
      const changes = await findKitDescriptorById(entry.arkId).getKitExtendComponents().advanced
        .getUpdatedRelatedFields(form.templateResource.server, form.targetServer, entry, updatedField);
      return { templateTag, changes };
    } catch (failure) {
      if (isHttp400(failure)) return { templateTag, changes: undefined };
      return rejectWithValue({
        tag: templateTag, overall: overallErrorOf(failure, form.targetServer, 'UPDATE'), errorMessage: 'SomeError',
      } as OverallFailure);
    }
  },
);

/** The parameters every kit's extend validation starts from. */
export function extendBaseParameters(
  form: { templateResource: { server: string }; templatePriority: number; targetPriority: number; switchBackType: string },
  templateTag: string, targetTag: string,
): ExtendBaseParameters {
  const base: ExtendBaseParameters = {
    template_sys: form.templateResource.server,
    template_tag: templateTag,
    template_priority: String(form.templatePriority),
    target_priority: String(form.targetPriority),
    switchback: form.switchBackType,
  };
  if (targetTag) base.tag = targetTag;
  return base;
}

export interface KitValidationFailure extends OverallFailure {
  inputErrors?: FieldErrors;
}

export const validKitExtendForms = createAppAsyncThunk(
  'extend_ark/validKitExtendForms',
  async (_: void, { getState, rejectWithValue }) => {
    const form = extendStateOf(getState()).extendFormValue;
    const target = form.targetServer;
    for (const tag of form.extractedTags.hierarchyTags) {
      const entry = form.tagToKitFormValue[tag];
      if (!entry) continue;
      try {
        const result = await findKitDescriptorById(entry.arkId).getKitExtendComponents().advanced
          .validate(target, extendBaseParameters(form, tag, entry.targetTag), entry);
        if (!result.isValid) {
          return rejectWithValue({
            tag,
            overall: { node: target, phase: 'VALIDATE', subTitleId: 'ValidationInvalid', message: result.message || 'UnknownError', statusCode: 200 },
            inputErrors: result.inputErrors && Object.keys(result.inputErrors).length > 0 ? result.inputErrors : undefined,
            errorMessage: 'ValidationInvalid',
          } as KitValidationFailure);
        }
      } catch (failure) {
        const subTitleId = isHttp400(failure) ? 'ValidationInvalid' : 'FetchValidationApiFailed';
        return rejectWithValue({
          tag, overall: overallErrorOf(failure, target, 'VALIDATE', subTitleId), errorMessage: 'SomeError',
        } as KitValidationFailure);
      }
    }
    return true;
  },
);

export interface ExtendBody {
  template_sys: string;
  switchback: string;
  template_priority: number;
  target_priority: number;
  resource_templates: Record<string, unknown>[];
}

export const extendResource = createAppAsyncThunk(
  'extend_ark/extendResource',
  async (argument: { server: string; uri: 'resource-hierarchy'; body: ExtendBody; firstTag: string }, { dispatch, rejectWithValue }) => {
    try {
      const output = await extendHierarchy(argument.server, { ...argument.body }, (text) => {
        if (text) dispatch(setCurrentProgressEvent(text));
      });
      return { output, status: statusLineStatus(output) };
    } catch (failure) {
      return rejectWithValue({
        tag: argument.firstTag, overall: overallErrorOf(failure, argument.server, 'EXTEND'), errorMessage: 'Error',
      } as OverallFailure);
    }
  },
);

