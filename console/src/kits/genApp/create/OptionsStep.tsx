// Additional settings of a generic application: tag, application info, bring in service after
// creation, switchback type (absent on the single-server edition).
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO } from '../../../core/store/qv/qvSelectors';
import {
  createChoicesSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { applicationInfoError } from '../../../operations/kitform/fieldRules';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import { getTemplateDefault } from '../../../operations/kitform/templateCalls';
import type { SetUpForm } from '../../../operations/kitform/types';
import { FieldRow } from '../../shape/FieldRow';
import { useCreateRefusal } from '../../shape/create/useCreateRefusal';
import {
  GEN_APP_ID, GEN_APP_NAME, RESTORE_AFTER_CREATE_CHOICES, optionsStepValid, optionsValidationParameters,
} from '../genAppRules';
import { validateCreateStep } from './validateStep';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export const setUpOptions: SetUpForm = async ({ formValue, server }) => {
  const next: Record<string, unknown> = { ...formValue, switchback: 'INTELLIGENT', tag: '' };
  const choices = { restore_after_create: RESTORE_AFTER_CREATE_CHOICES };
  try {
    next.tag = text(await getTemplateDefault('create', GEN_APP_ID, 'tag', server));
    return { formValue: next, choices };
  } catch (error) {
    return { formValue: next, choices, error };
  }
};

export function OptionsStep() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const form = useAppSelector(createFormValueSelector);
  const choices = useAppSelector(createChoicesSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const solo = useAppSelector(isQVSOLO);
  const disabled = loading || validating;
  const setField = (name: string, value: string) => dispatch(updateFormValueAndChoices({ formValue: { [name]: value } }));
  const infoError = applicationInfoError(text(form.app_info));
  const restoreChoices = (choices.restore_after_create as string[] | undefined) ?? RESTORE_AFTER_CREATE_CHOICES;
  const refusal = useCreateRefusal();
  // A text field of this step: its own rule's message first, else the node's refusal of its value.
  const textRow = (
    name: 'tag' | 'app_info', label: { labelKey: string; labelValues?: Record<string, string>; tipKey: string },
    clean: (value: string) => string, ruleMessage?: string,
  ) => {
    const problem = ruleMessage ?? refusal(name);
    return (
      <FieldRow {...label} id={`genApp_${name}`}>
        <TextField
          id={`genApp_${name}`}
          fullWidth
          size="small"
          value={text(form[name])}
          disabled={disabled}
          error={problem !== undefined}
          helperText={problem}
          onChange={(event) => setField(name, clean(event.target.value))}
        />
      </FieldRow>
    );
  };

  return (
    <Box id="genAppOptionsStep">
      {textRow('tag', { labelKey: 'ResourceTag', labelValues: { resource: GEN_APP_NAME }, tipKey: 'GenApp_Tips_ResourceTag' }, (value) => value.trim())}
      {textRow('app_info', { labelKey: 'GenApp_AppInfo', tipKey: 'GenApp_Tips_AppInfo' }, (value) => value, infoError ? msg(infoError.id) : undefined)}
      <FieldRow labelKey="GenApp_DoRestore" tipKey="GenApp_Tips_DoRestore" id="genApp_restore_after_create">
        <ToggleButtonGroup
          id="genApp_restore_after_create"
          exclusive
          size="small"
          value={text(form.restore_after_create)}
          disabled={disabled}
          onChange={(_event, value: string | null) => {
            if (value) setField('restore_after_create', value);
          }}
        >
          {restoreChoices.map((choice) => <ToggleButton key={choice} value={choice}>{msg(choice)}</ToggleButton>)}
        </ToggleButtonGroup>
      </FieldRow>
      {!solo && (
        <SwitchbackSelector value={text(form.switchback)} disabled={disabled} onChange={(value) => setField('switchback', value)} />
      )}
    </Box>
  );
}

export function OptionsActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector);
  const server = useAppSelector(createFormServerSelector);
  const refusal = useCreateRefusal();
  const refused = refusal('tag') !== undefined || refusal('app_info') !== undefined;
  return (
    <CreateStepButtons
      validNext={() => optionsStepValid(form) && !refused}
      preNextValidation={() => validateCreateStep(dispatch, server, optionsValidationParameters(server, form))}
    />
  );
}
