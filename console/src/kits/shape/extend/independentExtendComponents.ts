// The extend components of a kit whose defaults bring every value and choice at once: no field
// is reloaded after another changes, and nothing is compared across the hierarchy.
import type { ComponentType } from 'react';
import type { KitExtendComponents, KitExtendFormValue } from '../../../operations/kitform/types';

type Advanced = KitExtendComponents['advanced'];

export interface IndependentExtendParts {
  createDefaultFormValue: Advanced['createDefaultFormValue'];
  form: ComponentType<{ templateTag: string }>;
  validate: Advanced['validate'];
  summary: ComponentType<{ templateTag: string }>;
  /** The request body of one resource's entry. */
  requestBody: (templateTag: string, entry: KitExtendFormValue | undefined) => Record<string, unknown>;
}

export function independentExtendComponents(parts: IndependentExtendParts): KitExtendComponents {
  return {
    advanced: {
      createDefaultFormValue: parts.createDefaultFormValue,
      getUpdatedRelatedFields: async () => undefined,
      component: parts.form,
      validate: parts.validate,
      crossValidate: () => [{}, []],
    },
    confirm: {
      component: parts.summary,
      createRequestBody: (templateTag, formValue) => parts.requestBody(templateTag, formValue.tagToKitFormValue[templateTag]),
    },
  };
}
