// The JP1/AJS required step. Nothing is chosen at first. JP1/Base takes a logical host from the
// node's list; every other component takes a JP1/Base resource, whose logical host is then shown.
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { clearError } from '../../../core/notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import {
  createChoicesSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { getTemplateChoices, getTemplateDefault } from '../../../operations/kitform/templateCalls';
import type { SetUpForm } from '../../../operations/kitform/types';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow, ShapeInput, text, type ShapeField } from '../../shape';
import { JP1AJS_ID, isBase, listToLoad } from '../jp1ajsRules';

export const COMPONENT: ShapeField = { name: 'component', kind: 'list', label: 'Jp1ajsComponent', tip: 'Jp1ajsTipsComponent', choices: 'template' };
export const LOGICAL_HOST_LIST: ShapeField = {
  name: 'logical_host', kind: 'list', label: 'Jp1ajsLogicalHost', tip: 'Jp1ajsTipsSelectLogicalHost', choices: 'template',
  shownWhen: (form) => isBase(form.component),
};
export const LOGICAL_HOST_SHOWN: ShapeField = {
  name: 'logical_host', kind: 'text', label: 'Jp1ajsLogicalHost', tip: 'Jp1ajsTipsConfirmLogicalHost', readOnly: true,
  shownWhen: (form) => text(form.component) !== '' && !isBase(form.component),
};
export const BASE_RESOURCE: ShapeField = {
  name: 'jp1_base_resource', kind: 'list', label: 'Jp1ajsBaseResource', tip: 'Jp1ajsTipsBaseResource', choices: 'template',
  shownWhen: (form) => text(form.component) !== '' && !isBase(form.component),
};

/** Set-up: the component list only (coming back keeps what was chosen). */
export const setUpJp1ajsRequired: SetUpForm = async ({ formValue, server }) => {
  const next = { switchback: 'INTELLIGENT', tag: '', component: '', logical_host: '', jp1_base_resource: '', ...formValue, arkId: JP1AJS_ID };
  try {
    return { formValue: next, choices: { component: (await getTemplateChoices('create', JP1AJS_ID, 'component', server)).map(text) } };
  } catch (error) {
    return { formValue: next, choices: { component: [] }, error };
  }
};

export function Jp1ajsRequiredStep() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector);
  const choices = useAppSelector(createChoicesSelector);
  const server = useAppSelector(createFormServerSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const update = useDependentFieldUpdater();
  const set = (formValue: Record<string, unknown>) => dispatch(updateFormValueAndChoices({ formValue }));

  const chooseComponent = (value: unknown) => {
    const next = text(value);
    const load = listToLoad(form.component, next);
    dispatch(clearError());
    set({ component: next, logical_host: '', jp1_base_resource: '' });
    if (!load) return;
    update(async (signal) => {
      const offered = (await getTemplateChoices('create', JP1AJS_ID, load, server, undefined, signal)).map(text);
      // The logical hosts of JP1/Base preselect the first; a base resource is chosen by the user.
      return { formValue: load === 'logical_host' ? { logical_host: offered[0] ?? '' } : {}, choices: { [load]: offered } };
    }, load);
  };

  const chooseBaseResource = (value: unknown) => {
    const resource = text(value);
    dispatch(clearError());
    set({ jp1_base_resource: resource, logical_host: '' });
    update(async (signal) => ({
      formValue: { logical_host: text(await getTemplateDefault('create', JP1AJS_ID, 'logical_host', server, { jp1_base_resource: resource }, signal)) },
    }), 'logical_host');
  };

  const row = (field: ShapeField, onChange: (value: unknown) => void) => {
    const id = `jp1ajs_${field.name}`;
    return (
      <FieldRow key={`${field.name}-${field.kind}`} labelKey={field.label} tipKey={field.tip} id={id}>
        <ShapeInput field={field} id={id} value={form[field.name]} choices={choices[field.name]}
          disabled={loading || validating} loading={loading} onChange={onChange} />
      </FieldRow>
    );
  };

  return (
    <Box id="jp1ajsRequiredStep">
      <Typography sx={{ fontWeight: 'bold', mb: 1 }}><Message id="Jp1ajsCreateRequiredMessage" /></Typography>
      {row(COMPONENT, chooseComponent)}
      {LOGICAL_HOST_LIST.shownWhen?.(form) && row(LOGICAL_HOST_LIST, (value) => set({ logical_host: text(value) }))}
      {BASE_RESOURCE.shownWhen?.(form) && row(BASE_RESOURCE, chooseBaseResource)}
      {LOGICAL_HOST_SHOWN.shownWhen?.(form) && row(LOGICAL_HOST_SHOWN, () => undefined)}
    </Box>
  );
}
