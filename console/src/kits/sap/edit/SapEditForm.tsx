// The SAP edit form: switchback, both levels, maintenance mode and "Update Local Server Only?",
// which is open only while a level or the maintenance mode differs from before the edit.
import Box from '@mui/material/Box';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import { FieldRow, text } from '../../shape';
import { PROTECTION_LEVELS, RECOVERY_LEVELS, localOnlyAllowed, maintenanceEnabled } from '../sapRules';

export default function SapEditForm({ server, tag, inputValues, originalValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
    { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

  useEffect(() => {
    const props = record?.kit_properties ?? {};
    const start = {
      switchback: text(record?.switchback),
      protection_level: text(props.protection_level),
      recovery_level: text(props.recovery_level),
      set_maintenance_mode_state: maintenanceEnabled(props.maintenance_mode_status) ? 'Enable' : 'Disable',
      local_update_only: 'No',
    };
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const localAllowed = localOnlyAllowed(inputValues, originalValues);
  // Nothing left to apply locally only: the switch returns to "No".
  useEffect(() => {
    if (!localAllowed && inputValues.local_update_only === 'Yes') setInputValues({ ...inputValues, local_update_only: 'No' });
  }, [localAllowed, inputValues, setInputValues]);

  const toggle = (name: string, label: string, tip: string, choices: readonly string[], shown: (c: string) => string, disabled = false) => (
    <FieldRow labelKey={label} tipKey={tip} id={`sapEdit_${name}`}>
      <ToggleButtonGroup id={`sapEdit_${name}`} exclusive size="small" value={text(inputValues[name])} disabled={disabled}
        onChange={(_event, value: string | null) => { if (value) setInputValues({ ...inputValues, [name]: value }); }}>
        {choices.map((choice) => <ToggleButton key={choice} value={choice}>{shown(choice)}</ToggleButton>)}
      </ToggleButtonGroup>
    </FieldRow>
  );
  const asIs = (choice: string) => choice;
  return (
    <Box>
      <Typography sx={{ mb: 2 }}><Message id="SapEditProperties" /></Typography>
      <SwitchbackSelector showValues value={text(inputValues.switchback)} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
      {toggle('protection_level', 'SapProtectionLevel', 'SapTipsProtectionLevel', PROTECTION_LEVELS, asIs)}
      {toggle('recovery_level', 'SapRecoveryLevel', 'SapTipsRecoveryLevel', RECOVERY_LEVELS, asIs)}
      {toggle('set_maintenance_mode_state', 'SapMaintenanceMode', 'SapTipsMaintenanceMode', ['Enable', 'Disable'],
        (choice) => msg(choice === 'Enable' ? 'SapEnable' : 'SapDisable'))}
      {toggle('local_update_only', 'SapEditPropertiesLocalUpdateOnly', 'SapTipsLocalUpdateOnly', ['No', 'Yes'], (choice) => msg(choice), !localAllowed)}
    </Box>
  );
}
