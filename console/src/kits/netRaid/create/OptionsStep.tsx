// The mirror's additional step: the Mirrocast and file-system tags (committed on Enter or loss of
// focus, each commit reloading the bitmap default), the switchback type, the bitmap file and the
// replication type.
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import { useState } from 'react';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppStore } from '../../../core/store/hooks';
import { createFormValueSelector } from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import { useCommittedText } from '../../../operations/kitform/useCommittedText';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow } from '../../shape/FieldRow';
import { useCreateRefusal } from '../../shape/create/useCreateRefusal';
import {
  ASYNCHRONOUS, MIRROR_NAME, SYNCHRONOUS, bitmapQuery, hasFileSystem, loadBitmapDefault, optionsStepValid, optionsValidationParameters,
  text, type FormValues,
} from '../mirrorCreate';
import { useMirrorCreateForm } from './useMirrorCreateForm';
import { validateMirrorStep } from './validateMirrorStep';

function TagField({ field, disabled, onCommitted }: { field: 'tag' | 'fs_tag'; disabled: boolean; onCommitted: (form: FormValues) => void }) {
  const { form, setFields } = useMirrorCreateForm();
  const refusal = useCreateRefusal()(field);
  const committed = useCommittedText(text(form[field]), (value) => {
    const trimmed = value.trim();
    setFields({ [field]: trimmed });
    if (trimmed !== text(form[field])) onCommitted({ ...form, [field]: trimmed });
  });
  const id = `netraid_${field}`;
  const label = field === 'tag'
    ? { labelKey: 'ResourceTag', labelValues: { resource: MIRROR_NAME }, tipKey: 'NetRaid_Tips_ResourceTag' }
    : { labelKey: 'NetRaid_FileSystemTag', tipKey: 'NetRaid_Tips_FileSystemTag' };
  return (
    <FieldRow {...label} id={id}>
      <TextField
        id={id}
        fullWidth
        size="small"
        {...committed}
        disabled={disabled}
        error={refusal !== undefined}
        helperText={refusal}
      />
    </FieldRow>
  );
}

export function OptionsStep() {
  const msg = useMessageText();
  const store = useAppStore();
  const { form, validating, typing, server, setFields } = useMirrorCreateForm();
  const refusal = useCreateRefusal();
  const update = useDependentFieldUpdater();
  const [bitmapLoads, setBitmapLoads] = useState(0);

  // A committed tag reloads the bitmap default; when that fails the bitmap keeps its value quietly.
  const reloadBitmap = (values: FormValues) => {
    if (!bitmapQuery(values)) return;
    setBitmapLoads((n) => n + 1);
    const handle = update(async (signal) => {
      try {
        const bitmap = await loadBitmapDefault({ ...(createFormValueSelector(store.getState()) as FormValues), ...values }, server, signal);
        return bitmap === undefined ? {} : { formValue: { bitmap } };
      } catch (failure) {
        if (signal.aborted) throw failure;
        return {};
      }
    }, 'bitmap');
    void handle.done.then(() => setBitmapLoads((n) => n - 1));
  };

  return (
    <Box id="netraidOptionsStep">
      <TagField field="tag" disabled={validating} onCommitted={reloadBitmap} />
      {hasFileSystem(text(form.hierarchy_type)) && <TagField field="fs_tag" disabled={validating} onCommitted={reloadBitmap} />}
      <Box sx={{ my: 1 }}>
        <SwitchbackSelector value={text(form.switchback)} disabled={validating} onChange={(switchback) => setFields({ switchback })} />
      </Box>
      <FieldRow labelKey="NetRaid_BitmapFile" tipKey="NetRaid_Tips_BitmapFile" id="netraid_bitmap">
        <TextField
          id="netraid_bitmap"
          fullWidth
          size="small"
          value={text(form.bitmap)}
          disabled={validating || typing || bitmapLoads > 0}
          error={refusal('bitmap') !== undefined}
          helperText={refusal('bitmap')}
          onChange={(event) => setFields({ bitmap: event.target.value })}
        />
      </FieldRow>
      <FieldRow labelKey="NetRaid_ReplicationType" tipKey="NetRaid_Tips_ReplicationType" id="netraid_async">
        <ToggleButtonGroup
          id="netraid_async"
          exclusive
          size="small"
          value={text(form.async)}
          disabled={validating}
          aria-labelledby="netraid_asyncLabel"
          onChange={(_event, value: string | null) => {
            if (value) setFields({ async: value });
          }}
        >
          <ToggleButton value={SYNCHRONOUS}>{msg('NetRaid_Synchronous')}</ToggleButton>
          <ToggleButton value={ASYNCHRONOUS}>{msg('NetRaid_Asynchronous')}</ToggleButton>
        </ToggleButtonGroup>
      </FieldRow>
    </Box>
  );
}

export function OptionsActions() {
  const { dispatch, form, typing, server } = useMirrorCreateForm();
  return (
    <CreateStepButtons
      validNext={() => optionsStepValid(form, typing)}
      preNextValidation={() => validateMirrorStep(dispatch, server, optionsValidationParameters(form))}
    />
  );
}
