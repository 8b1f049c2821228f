// Additional settings of an IP resource: the tag (from the node's default for the address,
// netmask and interface) and the switchback type (absent on the single-server edition).
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO } from '../../../core/store/qv/qvSelectors';
import {
  createFormLoadingSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import { getTemplateDefault } from '../../../operations/kitform/templateCalls';
import type { SetUpForm } from '../../../operations/kitform/types';
import { FieldRow } from '../../shape/FieldRow';
import { IP_ID, IP_NAME, optionsValidationParameters } from '../ipRules';
import { validateIpStep } from './validateIpStep';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export const setUpOptions: SetUpForm = async ({ formValue, server }) => {
  const next: Record<string, unknown> = { ...formValue, switchback: 'INTELLIGENT', tag: '' };
  const query = { ipaddr: text(formValue.ipaddr), netmask: text(formValue.netmask), device: text(formValue.device) };
  try {
    next.tag = text(await getTemplateDefault('create', IP_ID, 'tag', server, query));
    return { formValue: next, choices: {} };
  } catch (error) {
    return { formValue: next, choices: {}, error };
  }
};

export function OptionsStep() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector);
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const solo = useAppSelector(isQVSOLO);
  const disabled = loading || validating;
  const setField = (name: string, value: string) => dispatch(updateFormValueAndChoices({ formValue: { [name]: value } }));
  return (
    <Box id="ipOptionsStep">
      <FieldRow labelKey="ResourceTag" labelValues={{ resource: IP_NAME }} tipKey="IP_Tips_IPResource" id="ip_tag">
        <TextField
          id="ip_tag"
          fullWidth
          size="small"
          value={text(form.tag)}
          disabled={disabled}
          onChange={(event) => setField('tag', event.target.value.trim())}
        />
      </FieldRow>
      {!solo && <SwitchbackSelector value={text(form.switchback)} disabled={disabled} onChange={(value) => setField('switchback', value)} />}
    </Box>
  );
}

export function OptionsActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector);
  const server = useAppSelector(createFormServerSelector);
  return (
    <CreateStepButtons
      validNext={() => text(form.tag) !== '' && text(form.switchback) !== ''}
      preNextValidation={() => validateIpStep(dispatch, server, optionsValidationParameters(form))}
    />
  );
}
