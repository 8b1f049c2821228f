// The mirror's required step: the hierarchy type, then the disk, mount point and file-system type
// that type asks. A change of type empties them and loads their lists afresh (a newer change
// aborts the older loads).
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import { useState } from 'react';
import { clearAllFormError } from '../../../core/notifications/notificationsSlice';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow } from '../../shape/FieldRow';
import { useCreateRefusal } from '../../shape/create/useCreateRefusal';
import {
  HIERARCHY_TYPES, NEW_FILESYSTEM, requiredStepValid, requiredValidationParameters, text, typeChange, typeFields, typeLoad, typeLoads, type TypeField,
} from '../mirrorCreate';
import { hierarchyTypeText } from '../mirrorRules';
import { ChoiceList } from './ChoiceList';
import { useMirrorCreateForm } from './useMirrorCreateForm';
import { validateMirrorStep } from './validateMirrorStep';

const LIST_ROWS: Record<Exclude<TypeField, 'mount_point'>, { label: string; tip: string; emptyKey?: string }> = {
  device: { label: 'NetRaid_SourceDisk', tip: 'NetRaid_Tips_SourceDisk', emptyKey: 'NetRaid_SourceDiskNotFound' },
  fs_type: { label: 'NetRaid_NewFileSystemType', tip: 'NetRaid_Tips_NewFileSystemType' },
};

export function RequiredStep() {
  const { dispatch, form, choices, validating, server, setFields } = useMirrorCreateForm();
  const refusal = useCreateRefusal();
  const update = useDependentFieldUpdater();
  const [busy, setBusy] = useState<Record<string, number>>({});
  const count = (field: string, step: number) => setBusy((counts) => ({ ...counts, [field]: Math.max(0, (counts[field] ?? 0) + step) }));
  const type = text(form.hierarchy_type);

  const changeType = (next: string) => {
    if (next === type) return;
    dispatch(clearAllFormError());
    dispatch(updateFormValueAndChoices(typeChange(next)));
    for (const field of typeLoads(next)) {
      count(field, 1);
      void update(typeLoad(field, next, server), field).done.then(() => count(field, -1));
    }
  };

  const row = (field: TypeField) => {
    const id = `netraid_${field}`;
    const isBusy = (busy[field] ?? 0) > 0;
    if (field === 'mount_point' && type === NEW_FILESYSTEM) {
      return (
        <FieldRow key={field} labelKey="NetRaid_NewMountPoint" tipKey="NetRaid_Tips_NewMountPoint" id={id}>
          <TextField
            id={id}
            fullWidth
            size="small"
            value={text(form.mount_point)}
            disabled={validating}
            error={refusal('mount_point') !== undefined}
            helperText={refusal('mount_point')}
            onChange={(event) => setFields({ mount_point: event.target.value })}
          />
        </FieldRow>
      );
    }
    const rowText = field === 'mount_point'
      ? { label: 'NetRaid_ExistingMountPoint', tip: 'NetRaid_Tips_ExistingMountPoint', emptyKey: 'NetRaid_ExistingMountPointNotFound' }
      : LIST_ROWS[field];
    return (
      <FieldRow key={field} labelKey={rowText.label} tipKey={rowText.tip} id={id}>
        <ChoiceList
          id={id} value={text(form[field])} choices={choices[field]} busy={isBusy} disabled={validating}
          emptyKey={rowText.emptyKey} refusal={refusal(field)} onChange={(value) => setFields({ [field]: value })}
        />
      </FieldRow>
    );
  };

  return (
    <Box id="netraidRequiredStep">
      <FieldRow labelKey="NetRaid_HierarchyType" tipKey="NetRaid_Tips_HierarchyType" id="netraid_hierarchy_type">
        <ChoiceList
          id="netraid_hierarchy_type" value={type} choices={[...HIERARCHY_TYPES]} busy={false} disabled={validating}
          refusal={refusal('hierarchy_type')} choiceText={hierarchyTypeText} onChange={changeType}
        />
      </FieldRow>
      {typeFields(type).map(row)}
    </Box>
  );
}

export function RequiredActions() {
  const { dispatch, form, server } = useMirrorCreateForm();
  return (
    <CreateStepButtons
      validNext={() => requiredStepValid(form)}
      preNextValidation={() => validateMirrorStep(dispatch, server, requiredValidationParameters(form))}
    />
  );
}
