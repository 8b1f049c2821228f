// Set-up of the JP1/AJS additional step: the tag default, and for JP1/Base the logical host's IP
// and file system resources (defaults by logical host, then the node's lists).
import { getTemplateChoices, getTemplateDefault } from '../../../operations/kitform/templateCalls';
import type { Choices, SetUpForm } from '../../../operations/kitform/types';
import { text } from '../../shape';
import { JP1AJS_ID, isBase } from '../jp1ajsRules';

export const setUpJp1ajsOptions: SetUpForm = async ({ formValue, server }) => {
  const next: Record<string, unknown> = { ...formValue, ip_resource: '', filesystem_resource: '', switchback: text(formValue.switchback) || 'INTELLIGENT' };
  const choices: Choices = {};
  if (text(formValue.component) === '') return { formValue: next, choices };
  const base = isBase(formValue.component);
  try {
    const tagQuery: Record<string, string> = { component: text(formValue.component), logical_host: text(formValue.logical_host) };
    if (!base) tagQuery.jp1_base_resource = text(formValue.jp1_base_resource);
    next.tag = text(await getTemplateDefault('create', JP1AJS_ID, 'tag', server, tagQuery));
    if (base) {
      for (const name of ['ip_resource', 'filesystem_resource']) {
        next[name] = text(await getTemplateDefault('create', JP1AJS_ID, name, server, { logical_host: text(formValue.logical_host) }));
        // The first entry, the empty value, stands for none.
        choices[name] = ['', ...(await getTemplateChoices('create', JP1AJS_ID, name, server)).map(text)];
      }
    }
    return { formValue: next, choices };
  } catch (error) {
    return { formValue: next, choices, error };
  }
};
