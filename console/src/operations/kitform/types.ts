// The contracts between the generic wizards and the kit descriptors: kit identity, message
// sources, validation answers, the create, extend and edit-properties component records.
import type { ComponentType } from 'react';
import type { StatusRecord } from '../../core/api/types';
import type { ArkId } from '../../core/store/qv/kitIdentity';

export type { ArkId };

export type OperationStatus = 'INPROGRESS' | 'SUCCESS' | 'FAILED';
export type SetUpState = 'NOT_INITIALIZED' | 'INITIALIZING' | 'INITIALIZED' | 'ERROR';
export type TemplateMode = 'create' | 'extend' | 'pre-extend';
export type SwitchbackType = 'INTELLIGENT' | 'AUTOMATIC';
export type ProgressState = 'PRE_EXECUTION' | 'EXECUTING' | 'TERMINATED';

/** A message key with its placeholder values; a list of them reads as the texts joined by a space. */
export interface MessageSource {
  id: string;
  values?: Record<string, string | number>;
}

export interface ParameterResult {
  is_valid: string;
  message: string;
  warning?: string;
  value?: unknown;
  information?: string;
}

/** The answer of every validate-all call. Only `is_valid` "valid" means valid. */
export interface ValidateAllResult {
  is_valid: string;
  message: string;
  parameters?: Record<string, ParameterResult>;
}

export const isValidAnswer = (isValid: unknown) => isValid === 'valid';

/** What a kit's create validation returns: at least `isValid` and `message`. */
export interface CreateValidationResult {
  isValid: boolean;
  message: string;
  parameters?: Record<string, ParameterResult>;
  [field: string]: unknown;
}

// ---- Create ----

export interface CreateFormValue {
  arkId: ArkId;
  tag: string;
  switchback: string;
  [field: string]: unknown;
}

export type Choices = Record<string, unknown[]>;

export interface SetUpResult {
  formValue: Partial<CreateFormValue> & Record<string, unknown>;
  choices: Choices;
  error?: unknown;
}

export type SetUpForm = (input: { formValue: Record<string, unknown>; server: string }) => Promise<SetUpResult>;

export interface KitCreateStep {
  component: ComponentType;
  setUpForm: SetUpForm;
  actions: ComponentType;
}

export interface KitCreateComponents {
  required: KitCreateStep;
  options: KitCreateStep;
  confirm: { component: ComponentType; actions: ComponentType };
}

// ---- Extend ----

export type FieldErrors = Record<string, MessageSource[]>;

export interface KitExtendFormValue {
  arkId: ArkId;
  templateTag: string;
  errors: FieldErrors;
  targetTag: string;
  defaults?: Record<string, unknown>;
  choices?: Record<string, unknown[]>;
  [field: string]: unknown;
}

/** Template tag → field name: fields that conflict with each other. */
export type CrossErrorGroup = Record<string, string>;

export interface ExtendBaseParameters {
  template_sys: string;
  template_tag: string;
  template_priority: string;
  tag?: string;
  target_priority: string;
  switchback: string;
}

export interface KitExtendValidation {
  isValid: boolean;
  message: string;
  inputErrors: FieldErrors;
}

export interface KitExtendComponents {
  advanced: {
    createDefaultFormValue: (templateServer: string, templateTag: string, targetServer: string, allStatus: Record<string, StatusRecord>) =>
      Promise<KitExtendFormValue | undefined>;
    getUpdatedRelatedFields: (templateServer: string, targetServer: string, entry: KitExtendFormValue, changedField: string) =>
      Promise<Partial<KitExtendFormValue> | undefined>;
    component: ComponentType<{ templateTag: string }>;
    validate: (targetServer: string, base: ExtendBaseParameters, entry: KitExtendFormValue) => Promise<KitExtendValidation>;
    crossValidate: (tags: string[], entries: Record<string, KitExtendFormValue>) => [Record<string, FieldErrors>, CrossErrorGroup[]];
  };
  confirm: {
    component: ComponentType<{ templateTag: string }>;
    createRequestBody: (templateTag: string, formValue: { tagToKitFormValue: Record<string, KitExtendFormValue> }) => Record<string, unknown>;
  };
}

// ---- Edit properties ----

export interface PropertyUpdate {
  server: string;
  tag: string;
  property_name: string;
  requestBody: Record<string, unknown>;
}

export type PropertyValues = Record<string, unknown>;

/** What the edit-properties dialog hands the kit's edit form: the values held in its store and the setter. */
export interface EditPropertiesFormProps {
  server: string;
  tag: string;
  inputValues: PropertyValues;
  originalValues: PropertyValues;
  constraints: Record<string, unknown>;
  setInputValues: (values: PropertyValues) => void;
}

export interface EditPropertiesResultProps {
  server: string;
  tag: string;
  inputValues: PropertyValues;
  originalValues: PropertyValues;
}

export interface KitEditPropertiesComponents {
  component: ComponentType<EditPropertiesFormProps>;
  resultComponent: ComponentType<EditPropertiesResultProps>;
  validate: (inputValues: PropertyValues, originalValues: PropertyValues, constraints: Record<string, unknown>) => boolean;
  createAPIRequest: (server: string, tag: string, inputValues: PropertyValues, originalValues?: PropertyValues) => PropertyUpdate[];
}

export type KitStatusStyle = 'active' | 'standBy' | 'failed' | 'warning' | 'illegal' | 'unknown';

