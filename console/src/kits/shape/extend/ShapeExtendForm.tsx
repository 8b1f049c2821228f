// The extend form and summary of a kit told as data, for one resource of the hierarchy.
import Box from '@mui/material/Box';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { useMessageSourceText } from '../../../operations/kitform/MessageSourceText';
import { FieldRow, SummaryLine } from '../FieldRow';
import { ShapeInput } from '../ShapeInput';
import { dependentsOf, fieldError, fieldShown, text } from '../shapeRules';
import { summaryValue } from '../summaryValue';
import type { FormValues, KitShape, ShapeField } from '../types';

export function shapeExtendForm(shape: KitShape) {
  const fields = shape.extend?.fields ?? [];
  const tagField: ShapeField = { name: 'targetTag', kind: 'text', label: 'ResourceTag', readOnly: shape.extend?.tagReadOnly };

  function ShapeExtendForm({ templateTag }: { templateTag: string }) {
    const sourceText = useMessageSourceText();
    const { entry, disabled } = useExtendKitEntry(templateTag);
    const { setFields, setFieldError, relatedFieldChanged } = useExtendKitEntryActions(templateTag);
    if (!entry) return null;
    const values = entry as FormValues;
    const idBase = `${shape.domId}Extend-${templateTag}`;

    const change = (field: ShapeField, value: unknown) => {
      const next = field.name === 'targetTag' ? text(value).trim() : value;
      setFields({ [field.name]: next });
      if (field.name === 'targetTag' && next === '' && !field.readOnly) setFieldError('targetTag', { id: 'ValueIsRequired' });
      else if (field.name !== 'targetTag' && !field.optional && text(next) === '') setFieldError(field.name, { id: 'ValueIsRequired' });
      else {
        const broken = fieldError(field, { ...values, [field.name]: next });
        if (broken) setFieldError(field.name, broken);
      }
      if (dependentsOf(fields, field.name).length > 0) relatedFieldChanged(field.name);
    };

    const row = (field: ShapeField, labelValues?: Record<string, string>, tip?: string) => {
      const id = `${idBase}-${field.name}`;
      const errors = entry.errors?.[field.name];
      return (
        <FieldRow key={field.name} labelKey={field.label} labelValues={labelValues ?? field.labelValues} tipKey={tip ?? field.tip} id={id}>
          <ShapeInput
            field={field}
            id={id}
            value={values[field.name]}
            choices={entry.choices?.[field.name]}
            disabled={disabled}
            error={errors?.length ? sourceText(errors) : undefined}
            onChange={(value) => change(field, value)}
            form={values}
          />
        </FieldRow>
      );
    };

    return (
      <Box className={`${shape.domId}ExtendForm shapeExtendForm`} data-tag={templateTag}>
        {row(tagField, { resource: shape.name }, shape.extend?.tagTip)}
        {fields.filter((field) => fieldShown(field, values)).map((field) => row(field))}
      </Box>
    );
  }

  function ShapeExtendSummary({ templateTag }: { templateTag: string }) {
    const msg = useMessageText();
    const { entry } = useExtendKitEntry(templateTag);
    if (!entry) return null;
    const values = entry as FormValues;
    const id = (name: string) => `${shape.domId}ExtendConfirm-${templateTag}-${name}`;
    return (
      <Box className={`${shape.domId}ExtendSummary shapeExtendSummary`} data-tag={templateTag}>
        <SummaryLine labelKey="ResourceTag" labelValues={{ resource: shape.name }} id={id('tag')} value={entry.targetTag} />
        {fields.filter((field) => fieldShown(field, values)).map((field) => (
          <SummaryLine
            key={field.name}
            labelKey={field.label}
            labelValues={field.labelValues}
            id={id(field.name)}
            value={summaryValue(field, values[field.name], msg)}
            optional={field.optional}
          />
        ))}
      </Box>
    );
  }

  return { ShapeExtendForm, ShapeExtendSummary };
}
