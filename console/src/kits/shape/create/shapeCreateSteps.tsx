// The create steps of a kit told as data: required settings, additional settings (the kit's
// options, the tag and the switchback type) and the confirm summary with Execute.
import { createExecuteActions } from '../../../operations/kitform/createExecuteActions';
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useCallback, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { clearError } from '../../../core/notifications/notificationsSlice';
import type { AppDispatch } from '../../../core/store/appThunk';
import { useAppDispatch, useAppSelector, useAppStore } from '../../../core/store/hooks';
import { isQVSOLO } from '../../../core/store/qv/qvSelectors';
import {
  createFormChangedSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector,
  createValidatingSelector, createValidationResultSelector,
} from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { updateFormValueAndChoices, validCreateResource } from '../../../operations/kitform/createFormSlice';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import { getTemplateDefault, validateTemplate } from '../../../operations/kitform/templateCalls';
import { isValidAnswer, type KitCreateComponents, type SetUpForm } from '../../../operations/kitform/types';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow, SummaryLine } from '../FieldRow';
import { loadFields } from '../fieldLoading';
import {
  createFields, createRequestFields, dependentsOf, fieldShown, fieldsComplete, list, optionsParameters, refusalOf,
  requiredParameters, text,
} from '../shapeRules';
import type { FormValues, KitShape, ShapeField } from '../types';
import { CreateFieldRow } from './CreateFieldRow';
import { useCreateRefusal } from './useCreateRefusal';
import { summaryValue } from '../summaryValue';

/** Runs create validate-all with the given parameters; true when the node finds them valid. */
export async function validateStep(dispatch: AppDispatch, shape: KitShape, server: string, parameters: Record<string, unknown>): Promise<boolean> {
  dispatch(clearError());
  const result = await dispatch(validCreateResource({
    server,
    application: shape.id.arkApp,
    resource: shape.id.arkType,
    validAPIRequestFunc: async () => {
      const answer = await validateTemplate('create', shape.id, server, { server, ...parameters });
      return { ...answer, isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '' };
    },
  }));
  return validCreateResource.fulfilled.match(result) && result.payload.isValid;
}

/** The tag's label: the kit's own, or "{resource} Resource Tag" with the kit's display name. */
const tagLabelOf = (shape: KitShape) =>
  (shape.create.tagLabel ? { labelKey: shape.create.tagLabel } : { labelKey: 'ResourceTag', labelValues: { resource: shape.name } });

/** Reloads, after a field's committed change, the fields of the step that depend on it. */
function useDependentReloads(shape: KitShape, fields: readonly ShapeField[]) {
  const store = useAppStore();
  const server = useAppSelector(createFormServerSelector);
  const update = useDependentFieldUpdater();
  const [busy, setBusy] = useState<Record<string, number>>({});
  const count = (names: string[], step: number) =>
    setBusy((counts) => ({ ...counts, ...Object.fromEntries(names.map((name) => [name, Math.max(0, (counts[name] ?? 0) + step)])) }));

  const onCommitted = useCallback((changed: ShapeField) => {
    const dependents = dependentsOf(fields, changed.name);
    if (dependents.length === 0) return;
    const names = dependents.map((field) => field.name);
    count(names, 1);
    const handle = update(async (signal) => {
      const known = createFormValueSelector(store.getState()) as FormValues;
      const loaded = await loadFields(dependents, known, { mode: 'create', arkId: shape.id, server, signal });
      if (loaded.error !== undefined) throw loaded.error;
      return { formValue: loaded.formValue, choices: loaded.choices };
    }, `${shape.domId}:${changed.name}`);
    void handle.done.then(() => count(names, -1));
  }, [fields, server, shape, store, update]);

  return { busy, onCommitted };
}

function FieldRows({ shape, fields }: { shape: KitShape; fields: readonly ShapeField[] }) {
  const form = useAppSelector(createFormValueSelector);
  const { busy, onCommitted } = useDependentReloads(shape, fields);
  return (
    <>
      {fields.filter((field) => fieldShown(field, form)).map((field) => (
        <CreateFieldRow key={field.name} field={field} domId={shape.domId} busy={(busy[field.name] ?? 0) > 0} onCommitted={onCommitted} />
      ))}
    </>
  );
}

/** Next stays off while a field is incomplete, uncommitted, loading or refused by the node. */
function useStepReady(fields: readonly ShapeField[], extra: (form: FormValues) => boolean = () => true) {
  const form = useAppSelector(createFormValueSelector);
  const changed = useAppSelector(createFormChangedSelector);
  const refused = useAppSelector(createValidationResultSelector).parameters;
  const noRefusal = fields.every((field) => !fieldShown(field, form) || refusalOf(field.name, form, refused) === undefined);
  return () => fieldsComplete(fields, form) && extra(form) && !changed && noRefusal;
}

function requiredStep(shape: KitShape): KitCreateComponents['required'] {
  const fields = shape.create.required;
  const setUpForm: SetUpForm = async ({ formValue, server }) => {
    const loaded = await loadFields(fields, formValue, { mode: 'create', arkId: shape.id, server, keepFilled: true });
    return {
      formValue: { switchback: 'INTELLIGENT', tag: '', ...formValue, ...loaded.formValue, arkId: shape.id },
      choices: loaded.choices,
      error: loaded.error,
    };
  };

  function RequiredStep() {
    return (
      <Box id={`${shape.domId}RequiredStep`}>
        <Typography sx={{ fontWeight: 'bold' }}><Message id={shape.create.heading} /></Typography>
        {shape.create.subHeading && <Typography sx={{ mb: 1 }}><Message id={shape.create.subHeading} /></Typography>}
        <FieldRows shape={shape} fields={fields} />
        {shape.create.requiredNotice && (
          <Alert severity="warning" id={`${shape.domId}RequiredNotice`} sx={{ mt: 1 }}>
            <AlertTitle><Message id="Important" elementId={`${shape.domId}RequiredNoticeTitle`} /></AlertTitle>
            <Message id={shape.create.requiredNotice} />
          </Alert>
        )}
      </Box>
    );
  }

  function RequiredActions() {
    const dispatch = useAppDispatch();
    const form = useAppSelector(createFormValueSelector);
    const server = useAppSelector(createFormServerSelector);
    const ready = useStepReady(fields);
    return <CreateStepButtons validNext={ready} preNextValidation={() => validateStep(dispatch, shape, server, requiredParameters(shape, form))} />;
  }

  return { component: RequiredStep, setUpForm, actions: RequiredActions };
}

function optionsStep(shape: KitShape): KitCreateComponents['options'] {
  const before = shape.create.optionsBeforeTag ?? [];
  const after = shape.create.options ?? [];
  const optionFields = [...before, ...after];

  const tagQuery = shape.create.tagQuery;
  // The tag default waits for the option fields only when its query names one of them.
  const tagWaits = tagQuery?.some((name) => optionFields.some((field) => field.name === name)) ?? false;
  const tagDefault = async (server: string, values: FormValues) => {
    const query = tagQuery
      ? Object.fromEntries(tagQuery.map((name) => [name, Array.isArray(values[name]) ? list(values[name]) : text(values[name])]))
      : undefined;
    return text(await getTemplateDefault('create', shape.id, 'tag', server, query));
  };

  const setUpForm: SetUpForm = async ({ formValue, server }) => {
    const loading = loadFields(optionFields, formValue, { mode: 'create', arkId: shape.id, server, keepFilled: true });
    const tagLoading = (tagWaits ? loading.then((loaded) => tagDefault(server, { ...formValue, ...loaded.formValue })) : tagDefault(server, formValue))
      .then((tag) => ({ tag }), (error: unknown) => ({ tag: text(formValue.tag), error }));
    const [loaded, tag] = await Promise.all([loading, tagLoading]);
    const next: FormValues = { ...formValue, ...loaded.formValue, switchback: text(formValue.switchback) || 'INTELLIGENT', tag: tag.tag };
    return { formValue: next, choices: loaded.choices, error: loaded.error ?? ('error' in tag ? tag.error : undefined) };
  };

  function TagRow() {
    const dispatch = useAppDispatch();
    const form = useAppSelector(createFormValueSelector);
    const loading = useAppSelector(createFormLoadingSelector);
    const validating = useAppSelector(createValidatingSelector);
    const refusal = useCreateRefusal()('tag');
    const id = `${shape.domId}_tag`;
    return (
      <FieldRow {...tagLabelOf(shape)} tipKey={shape.create.tagTip} id={id}>
        <TextField
          id={id}
          fullWidth
          size="small"
          value={text(form.tag)}
          disabled={loading || validating}
          error={refusal !== undefined}
          helperText={refusal}
          onChange={(event) => dispatch(updateFormValueAndChoices({ formValue: { tag: event.target.value.trim() } }))}
        />
      </FieldRow>
    );
  }

  function OptionsStep() {
    const dispatch = useAppDispatch();
    const form = useAppSelector(createFormValueSelector);
    const loading = useAppSelector(createFormLoadingSelector);
    const validating = useAppSelector(createValidatingSelector);
    const solo = useAppSelector(isQVSOLO);
    return (
      <Box id={`${shape.domId}OptionsStep`}>
        {shape.create.optionsHeading && <Typography sx={{ fontWeight: 'bold' }}><Message id={shape.create.optionsHeading} /></Typography>}
        <FieldRows shape={shape} fields={before} />
        <TagRow />
        <FieldRows shape={shape} fields={after} />
        {(!solo || shape.create.switchbackOnSolo) && (
          <SwitchbackSelector
            value={text(form.switchback)}
            disabled={loading || validating}
            onChange={(switchback) => dispatch(updateFormValueAndChoices({ formValue: { switchback } }))}
          />
        )}
      </Box>
    );
  }

  function OptionsActions() {
    const dispatch = useAppDispatch();
    const form = useAppSelector(createFormValueSelector);
    const server = useAppSelector(createFormServerSelector);
    const tagClear = useCreateRefusal()('tag') === undefined;
    const ready = useStepReady(optionFields, (values) => text(values.tag) !== '' && text(values.switchback) !== '' && tagClear);
    return <CreateStepButtons validNext={ready} preNextValidation={() => validateStep(dispatch, shape, server, optionsParameters(shape, form))} />;
  }

  return { component: OptionsStep, setUpForm, actions: OptionsActions };
}


/** Orders summary rows by the kit's confirm order; rows it does not name keep their place after them. */
function ordered<T extends { name: string }>(rows: T[], order: readonly string[] | undefined): T[] {
  if (!order) return rows;
  const rank = (row: T) => (order.includes(row.name) ? order.indexOf(row.name) : order.length);
  return rows.map((row, index) => ({ row, index })).sort((a, b) => rank(a.row) - rank(b.row) || a.index - b.index).map(({ row }) => row);
}

function confirmStep(shape: KitShape): KitCreateComponents['confirm'] {
  const fields = createFields(shape);

  function ConfirmStep() {
    const form = useAppSelector(createFormValueSelector);
    const server = useAppSelector(createFormServerSelector);
    const solo = useAppSelector(isQVSOLO);
    const msg = useMessageText();
    const id = (name: string) => `${shape.domId}Confirm_${name}`;
    // A kit with its own request parameters is summarised as it will be sent.
    const sent = shape.create.parameters?.(form) ?? {};
    const valueOf = (field: ShapeField) => (field.name in sent ? sent[field.name] : form[field.name]);
    const rows = [
      ...fields.filter((field) => field.summaryAlways || fieldShown(field, form)).map((field) => ({
        name: field.name,
        line: (
          <SummaryLine
            key={field.name}
            labelKey={field.label}
            labelValues={field.labelValues}
            id={id(field.name)}
            value={summaryValue(field, valueOf(field), msg)}
            optional={field.optional || field.summaryEmpty !== undefined}
            emptyKey={field.summaryEmpty}
          />
        ),
      })),
      { name: 'tag', line: <SummaryLine key="tag" {...tagLabelOf(shape)} id={id('tag')} value={text(form.tag)} /> },
      ...(!solo || shape.create.switchbackOnSolo
        ? [{ name: 'switchback', line: <SummaryLine key="switchback" labelKey="SwitchBackType" id={id('switchback')} value={text(form.switchback)} /> }]
        : []),
    ];
    return (
      <Box id={`${shape.domId}ConfirmStep`}>
        <Typography sx={{ mb: 1 }}><Message id={shape.create.confirmHeading} /></Typography>
        <SummaryLine labelKey="Server" id={id('server')} value={server} />
        <SummaryLine labelKey="RecoveryKit" id={id('kit')} value={shape.name} />
        {ordered(rows, shape.create.confirmOrder).map((row) => row.line)}
      </Box>
    );
  }

  const ConfirmActions = createExecuteActions(shape.id, (form) => createRequestFields(shape, form));

  return { component: ConfirmStep, actions: ConfirmActions };
}

export function shapeCreateComponents(shape: KitShape): KitCreateComponents {
  return { required: requiredStep(shape), options: optionsStep(shape), confirm: confirmStep(shape) };
}
