// The mirror's required step: the hierarchy type, then the disk, mount point and file-system type
// that type asks. A change of type empties them and loads their lists afresh (a newer change
// aborts the older loads).
import Box from '@mui/material/Box';
import { useState } from 'react';
import { clearAllFormError } from '../../../core/notifications/notificationsSlice';
import { updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow } from '../../shape/FieldRow';
import { ShapeInput } from '../../shape/ShapeInput';
import { useCreateRefusal } from '../../shape/create/useCreateRefusal';
import type { ShapeField } from '../../shape/types';
import {
  NEW_FILESYSTEM, requiredStepValid, requiredValidationParameters, text, typeChange, typeFields, typeLoad, typeLoads, type TypeField,
} from '../mirrorCreate';
import { hierarchyTypeText } from '../mirrorRules';
import { useMirrorCreateForm } from './useMirrorCreateForm';
import { validateMirrorStep } from './validateMirrorStep';

// Its three choices come with the step's set-up.
const HIERARCHY_TYPE: ShapeField = {
  name: 'hierarchy_type', kind: 'list', label: 'NetRaid_HierarchyType', tip: 'NetRaid_Tips_HierarchyType', choiceLabel: hierarchyTypeText,
};

const TYPE_ROWS: Record<TypeField, ShapeField> = {
  device: { name: 'device', kind: 'list', label: 'NetRaid_SourceDisk', tip: 'NetRaid_Tips_SourceDisk', emptyKey: 'NetRaid_SourceDiskNotFound' },
  fs_type: { name: 'fs_type', kind: 'list', label: 'NetRaid_NewFileSystemType', tip: 'NetRaid_Tips_NewFileSystemType' },
  mount_point: {
    name: 'mount_point', kind: 'list', label: 'NetRaid_ExistingMountPoint', tip: 'NetRaid_Tips_ExistingMountPoint', emptyKey: 'NetRaid_ExistingMountPointNotFound',
  },
};

// A new file system is mounted where the user says, not on a mount point the node offers.
const NEW_MOUNT_POINT: ShapeField = { name: 'mount_point', kind: 'text', label: 'NetRaid_NewMountPoint', tip: 'NetRaid_Tips_NewMountPoint' };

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

  const row = (field: ShapeField, onChange: (value: string) => void) => {
    const id = `netraid_${field.name}`;
    const isBusy = (busy[field.name] ?? 0) > 0;
    // A list is off while it has nothing to offer.
    const nothingOffered = field.kind === 'list' && !choices[field.name]?.length;
    return (
      <FieldRow key={field.name} labelKey={field.label} tipKey={field.tip} id={id}>
        <ShapeInput
          field={field} id={id} value={form[field.name]} choices={choices[field.name]}
          loading={isBusy} disabled={validating || isBusy || nothingOffered} error={refusal(field.name)}
          onChange={(next) => onChange(text(next))}
        />
      </FieldRow>
    );
  };

  return (
    <Box id="netraidRequiredStep">
      {row(HIERARCHY_TYPE, changeType)}
      {typeFields(type).map((field) => row(
        field === 'mount_point' && type === NEW_FILESYSTEM ? NEW_MOUNT_POINT : TYPE_ROWS[field],
        (value) => setFields({ [field]: value }),
      ))}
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
