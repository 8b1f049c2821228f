// A kit told as data: the fields of its create steps, extend form, properties panel and edit form.
// ShapeKitDescriptor turns such a record into the descriptor's components; a kit subclasses the
// descriptor for whatever is its own.
import type { ReactNode } from 'react';
import type { ArkId, MessageSource } from '../../operations/kitform/types';
import type { ChoiceListName } from '../../operations/properties/editPropertiesSlice';

/**
 * text: one line of text; password: hidden text, never echoed; list: one of the choices;
 * multi: several of the choices (a list of texts); toggle: one of a few fixed choices as buttons.
 */
export type FieldKind = 'text' | 'password' | 'list' | 'multi' | 'toggle';

export type FormValues = Record<string, unknown>;

export interface ShapeField {
  /** The form-value name, also the parameter name of the node's template calls. */
  name: string;
  kind: FieldKind;
  /** Message key of the label (and its values, e.g. `{ resource }`). */
  label: string;
  labelValues?: Record<string, string>;
  /** Message key of the help text behind the information mark. */
  tip?: string;
  /** Values of the help text (the chosen SID, the server). */
  tipValues?: (form: FormValues, server: string) => Record<string, string>;
  /**
   * Where the first value comes from: "template" asks the node's default; a text or list is fixed.
   * Lists without an initial value preselect their first choice.
   */
  initial?: 'template' | string | string[];
  /** "template" loads the node's choices; a list is fixed. */
  choices?: 'template' | readonly string[];
  /** Form fields sent as the query of this field's default and choices calls; a change of one reloads this field. */
  query?: readonly string[];
  /** A choice placed first in a loaded list that stands for "none" (e.g. "None"). */
  none?: string;
  /** Message key shown under a list that loaded empty. */
  emptyKey?: string;
  /** Form fields whose values the empty-list message names (e.g. the address no interface was found for). */
  emptyKeyValues?: readonly string[];
  /** May stay empty; an empty optional field is left out of validation and of the request. */
  optional?: boolean;
  /** Free text that others depend on: committed on Enter or loss of focus, not on every key. */
  commits?: boolean;
  /** The kit's own input rule for a filled value: a message when broken. */
  rule?: (value: string, form: FormValues) => MessageSource | undefined;
  /** Shown (and sent) only when this holds. */
  shownWhen?: (form: FormValues) => boolean;
  /** The node is asked for the default and choices only when this holds (no request could use them otherwise). */
  loadedWhen?: (form: FormValues) => boolean;
  /** The create confirm step lists the field even while it is hidden, with the value the request carries. */
  summaryAlways?: boolean;
  /** Message key the create confirm step shows for an empty value (instead of "NotSet"). */
  summaryEmpty?: string;
  /** The request name where it differs from `name`. */
  sendAs?: string;
  /** Shown but not editable. */
  readOnly?: boolean;
  /** A read-only extend field the request carries anyway (the node's value the target needs). */
  sentReadOnly?: boolean;
  /** Message key for a choice's text; without it the choice shows as it is. */
  choiceLabel?: (choice: string) => string;
  /** Input type of a text field ("number" for counts and time-outs). */
  inputType?: 'text' | 'number';
  /** A text field with choices offers them as suggestions; the first fills it when it loads empty. */
  suggest?: boolean;
  /** The choice a list takes when its current value is not offered, if offered (else the first). */
  preferred?: string;
  /** A 400 answer to the choices call means no choices, not a failure. */
  emptyWhenRefused?: boolean;
  /**
   * Which choice a list takes when its value is not offered: the first (default), the last, or
   * none (a multi list then starts empty).
   */
  preselect?: 'first' | 'last' | 'none';
  /** Editable only when this holds; until then it is disabled, not required and not sent. */
  enabledWhen?: (form: FormValues) => boolean;
  /** The `none` choice counts as no value: left out of validation and of the request. */
  noneIsEmpty?: boolean;
}

export interface ShapeCreate {
  /** Heading of the required step (and an optional second line). */
  heading: string;
  subHeading?: string;
  /** Message key of an "Important" warning box below the required step's fields. */
  requiredNotice?: string;
  /** Heading of the additional step, when the kit has one. */
  optionsHeading?: string;
  /** Heading of the confirm step. */
  confirmHeading: string;
  required: ShapeField[];
  /** Additional fields shown before the tag (`before`) or after it (`after`, the default). */
  options?: ShapeField[];
  optionsBeforeTag?: ShapeField[];
  /** Fields sent as the query of the tag default (the kit's identifying fields). */
  tagQuery?: readonly string[];
  /** Help text of the tag field. */
  tagTip?: string;
  /** The kit's own label of the tag field and its summary line, instead of "{resource} Resource Tag". */
  tagLabel?: string;
  /** Show the switchback row on the single-server edition too. */
  switchbackOnSolo?: boolean;
  /**
   * Order of the confirm step's rows: field names, "tag" and "switchback". Rows it does not name
   * follow in their usual order.
   */
  confirmOrder?: readonly string[];
  /**
   * The kit's own parameters of both validate-all calls and of the create request, where they
   * are not the shown fields (a kit whose node reads every list, empty or not).
   */
  parameters?: (form: FormValues) => Record<string, unknown>;
}

export interface ShapeExtend {
  /** The kit's own fields (the target tag comes first and is always there). */
  fields?: ShapeField[];
  /** Kit fields of the template resource sent with the tag default's query. */
  tagQuery?: readonly string[];
  /** The target tag is shown but not editable. */
  tagReadOnly?: boolean;
  /** Validate even while the target tag is empty. */
  alwaysValidate?: boolean;
  /** Fields whose equal values across the hierarchy's resources are cross errors. */
  unique?: readonly string[];
  /** Help text of the tag field. */
  tagTip?: string;
}

export interface PanelRowProps {
  properties: Record<string, unknown>;
  tag: string;
}

export interface ShapePanelRow {
  /** Message key of the label and of its information tip. */
  label: string;
  tip?: string;
  /** Dotted path into the kit properties record, or a function of the record. */
  value: string | ((props: PanelRowProps) => ReactNode);
  /** Shown only when this holds. */
  shownWhen?: (properties: Record<string, unknown>) => boolean;
  /** Values of the tip's placeholders, from the record. */
  tipValues?: (properties: Record<string, unknown>) => Record<string, string | number>;
}

export interface ShapePanel {
  header: string;
  rows: ShapePanelRow[];
}

export interface ShapeEditField extends ShapeField {
  /** Dotted path of the current value in the kit properties record (default: the name). */
  property?: string;
  /** The edit store's property-choice list that offers this field's choices. */
  editChoices?: ChoiceListName;
}

export interface ShapeEdit {
  fields: ShapeEditField[];
  /** The kit's own heading of the edit form, instead of "EnterProperties". */
  heading?: string;
  /** Show the switchback row (on every edition but the single-server one). Default true. */
  switchback?: boolean;
}

export interface KitShape {
  id: ArkId;
  /** The display name the forms show in "{resource} Resource Tag". */
  name: string;
  /** Stem of the element ids of the kit's inputs (e.g. "ip" gives "ip_netmask"). */
  domId: string;
  create: ShapeCreate;
  extend?: ShapeExtend;
  panel?: ShapePanel;
  edit?: ShapeEdit;
}
