// The DRBD create steps: source disk and mount point; DRBD tag, switchback, file-system type and
// tag; the summary with the warning that the source disk is formatted.
import { createExecuteActions } from '../../../operations/kitform/createExecuteActions';
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import FormHelperText from '@mui/material/FormHelperText';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import {
  createChoicesSelector, createFormLoadingSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { clearInitializedOptions, updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import { FieldRow, SummaryLine } from '../../shape/FieldRow';
import {
  createRequestFields, mountPointValid, optionsStepValid, optionsValidationParameters, requiredStepValid,
  requiredValidationParameters, validateCreateStep,
} from '../drbdCreate';
import { DRBD_ID, DRBD_NAME, FILE_SYSTEM_NAME } from '../drbdRules';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

function useCreateForm() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as Record<string, unknown>;
  const choices = useAppSelector(createChoicesSelector) as Record<string, unknown[] | undefined>;
  const loading = useAppSelector(createFormLoadingSelector);
  const validating = useAppSelector(createValidatingSelector);
  const setField = (name: string, value: string) => dispatch(updateFormValueAndChoices({ formValue: { [name]: value } }));
  return { dispatch, form, choices, loading, disabled: loading || validating, setField };
}

/** A list of choices; after loading, an empty list shows the kit's not-found text. */
function ChoiceList({ id, value, choices, loading, disabled, emptyKey, onChange }: {
  id: string; value: string; choices: unknown[] | undefined; loading: boolean; disabled: boolean; emptyKey: string; onChange: (value: string) => void;
}) {
  const msg = useMessageText();
  const list = (choices ?? []).map(String);
  const empty = !loading && list.length === 0;
  return (
    <>
      <TextField
        id={id}
        select
        fullWidth
        size="small"
        value={list.includes(value) ? value : ''}
        disabled={disabled || list.length === 0}
        error={empty}
        onChange={(event) => onChange(event.target.value)}
      >
        {list.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
      </TextField>
      {empty && <FormHelperText error id={`${id}Empty`}>{msg(emptyKey)}</FormHelperText>}
    </>
  );
}

export function RequiredStep() {
  const msg = useMessageText();
  const { dispatch, form, choices, loading, disabled, setField } = useCreateForm();
  const mountPoint = text(form.mount_point);
  const pathError = mountPoint !== '' && !mountPointValid(mountPoint);
  return (
    <Box id="drbdRequiredStep">
      <Typography sx={{ mb: 1 }}><Message id="DrbdCreateRequiredSettingsMessage" /></Typography>
      <FieldRow labelKey="DrbdSourceDisk" id="drbd_device">
        <ChoiceList
          id="drbd_device" value={text(form.device)} choices={choices.device} loading={loading} disabled={disabled}
          emptyKey="DrbdNoSourceDiskChoices" onChange={(value) => setField('device', value)}
        />
      </FieldRow>
      <FieldRow labelKey="DrbdNewMountPoint" tipKey="DrbdTipsNewMountPoint" id="drbd_mount_point">
        <TextField
          id="drbd_mount_point"
          fullWidth
          size="small"
          value={mountPoint}
          disabled={disabled}
          error={pathError}
          helperText={pathError ? msg('InvalidPathFormat') : undefined}
          onChange={(event) => {
            setField('mount_point', event.target.value);
            // The option step's defaults follow the mount point: set it up afresh.
            dispatch(clearInitializedOptions());
          }}
        />
      </FieldRow>
    </Box>
  );
}

export function RequiredActions() {
  const { dispatch, form } = useCreateForm();
  const server = useAppSelector(createFormServerSelector);
  return (
    <CreateStepButtons
      validNext={() => requiredStepValid(form)}
      preNextValidation={() => validateCreateStep(dispatch, server, requiredValidationParameters(form))}
    />
  );
}

export function OptionsStep() {
  const { form, choices, loading, disabled, setField } = useCreateForm();
  const tagField = (field: 'tag' | 'fs_tag', resource: string, tipKey: string) => (
    <FieldRow labelKey="ResourceTag" labelValues={{ resource }} tipKey={tipKey} id={`drbd_${field}`}>
      <TextField
        id={`drbd_${field}`}
        fullWidth
        size="small"
        value={text(form[field])}
        disabled={disabled}
        onChange={(event) => setField(field, event.target.value.trim())}
      />
    </FieldRow>
  );
  return (
    <Box id="drbdOptionsStep">
      <Typography sx={{ mb: 1 }}><Message id="DrbdCreateAdditionalSettingsMessage" /></Typography>
      {tagField('tag', DRBD_NAME, 'DrbdTipsDrbdResourceTag')}
      <Box sx={{ my: 1 }}>
        <SwitchbackSelector value={text(form.switchback)} disabled={disabled} onChange={(value) => setField('switchback', value)} />
      </Box>
      <FieldRow labelKey="DrbdNewFileSystemType" id="drbd_fs_type">
        <ChoiceList
          id="drbd_fs_type" value={text(form.fs_type)} choices={choices.fs_type} loading={loading} disabled={disabled}
          emptyKey="DrbdNoFileSystemTypeChoices" onChange={(value) => setField('fs_type', value)}
        />
      </FieldRow>
      {tagField('fs_tag', FILE_SYSTEM_NAME, 'DrbdTipsFileSystemResourceTag')}
    </Box>
  );
}

export function OptionsActions() {
  const { dispatch, form } = useCreateForm();
  const server = useAppSelector(createFormServerSelector);
  return (
    <CreateStepButtons
      validNext={() => optionsStepValid(form)}
      preNextValidation={() => validateCreateStep(dispatch, server, optionsValidationParameters(form))}
    />
  );
}

export function ConfirmStep() {
  const msg = useMessageText();
  const { form } = useCreateForm();
  const server = useAppSelector(createFormServerSelector);
  return (
    <Box id="drbdConfirmStep">
      <Typography sx={{ mb: 1 }}><Message id="DrbdCreateConfirmMessage" /></Typography>
      <SummaryLine labelKey="Server" id="drbdConfirmServer" value={server} />
      <SummaryLine labelKey="RecoveryKit" id="drbdConfirmKit" value={DRBD_NAME} />
      <SummaryLine labelKey="DrbdSourceDisk" id="drbdConfirmDevice" value={text(form.device)} />
      <SummaryLine labelKey="DrbdNewMountPoint" id="drbdConfirmMountPoint" value={text(form.mount_point)} />
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: DRBD_NAME }} id="drbdConfirmTag" value={text(form.tag)} />
      <SummaryLine labelKey="SwitchBackType" id="drbdConfirmSwitchback" value={text(form.switchback)} />
      <SummaryLine labelKey="DrbdNewFileSystemType" id="drbdConfirmFsType" value={text(form.fs_type)} />
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: FILE_SYSTEM_NAME }} id="drbdConfirmFsTag" value={text(form.fs_tag)} />
      <Alert severity="warning" id="drbdCreateWarning" sx={{ mt: 2 }}>
        <AlertTitle>{msg('Warning')}</AlertTitle>
        <Message id="DrbdCreateSourceDiskWarningMessage" values={{ device: text(form.device) }} />
      </Alert>
    </Box>
  );
}

export const ConfirmActions = createExecuteActions(DRBD_ID, createRequestFields);
