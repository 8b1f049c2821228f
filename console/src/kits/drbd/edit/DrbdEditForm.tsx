// The DRBD edit form: switchback type, then the resynchronization rate and the two speed limits,
// each a whole number with its unit; the limits warn when the maximum is not above the minimum.
import Box from '@mui/material/Box';
import Grid from '@mui/material/Grid';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { errorSelector } from '../../../core/notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import {
  REFUSED_NUMBER_KEYS, SPEED_FIELDS, defaultSpeed, initialEditValues, isSpeedValue, speedLimitsConflict,
  type SpeedField, type SpeedUnit, type SpeedValue,
} from '../drbdRules';

const LABELS: Record<SpeedField, string> = {
  resync_rate: 'DrbdResyncRate', resync_speed_max: 'DrbdResyncSpeedMax', resync_speed_min: 'DrbdResyncSpeedMin',
};

function SpeedInput({ field, value, disabled, warning, onChange }: {
  field: SpeedField; value: SpeedValue; disabled: boolean; warning?: string; onChange: (value: SpeedValue) => void;
}) {
  const msg = useMessageText();
  const id = `drbdEdit_${field}`;
  return (
    <Box sx={{ display: 'flex', alignItems: 'flex-start', gap: 1 }}>
      <TextField
        id={id}
        type="number"
        size="small"
        value={String(value.value)}
        disabled={disabled}
        error={Boolean(warning)}
        helperText={warning}
        slotProps={{ htmlInput: { step: 1, min: 0, 'aria-labelledby': `${id}Label` } }}
        onKeyDown={(event) => {
          if (REFUSED_NUMBER_KEYS.includes(event.key)) event.preventDefault();
        }}
        onChange={(event) => {
          const digits = event.target.value.replace(/\D/g, '');
          onChange({ ...value, value: digits === '' ? 0 : Number(digits) });
        }}
      />
      <ToggleButtonGroup
        id={`${id}_unit`}
        exclusive
        size="small"
        value={value.unit}
        aria-label={msg(LABELS[field])}
        onChange={(_event, unit: SpeedUnit | null) => {
          if (unit) onChange({ ...value, unit });
        }}
      >
        <ToggleButton value="M" id={`${id}_unitM`}>MB/s</ToggleButton>
        <ToggleButton value="K" id={`${id}_unitK`}>KB/s</ToggleButton>
      </ToggleButtonGroup>
    </Box>
  );
}

export default function DrbdEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const hasErrors = useAppSelector((state) => errorSelector(state).length > 0);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
    { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

  // Once per resource: its current values are both the original and the input values.
  useEffect(() => {
    const start = initialEditValues(record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const speed = (field: SpeedField): SpeedValue => (isSpeedValue(inputValues[field]) ? inputValues[field] as SpeedValue : defaultSpeed());
  const conflict = speedLimitsConflict(inputValues.resync_speed_max, inputValues.resync_speed_min);
  const warnings: Partial<Record<SpeedField, string>> = conflict
    ? { resync_speed_max: msg('DrbdResyncSpeedMaxValueWarning'), resync_speed_min: msg('DrbdResyncSpeedMinValueWarning') }
    : {};

  return (
    <Box id="drbdEditForm">
      <Typography sx={{ mb: 2 }}><Message id="DrbdEditProperties" /></Typography>
      <Grid container spacing={2} alignItems="center">
        <Grid size={{ xs: 12, sm: 4 }}><Message id="SwitchBackType" elementId="editSwitchbackLabel" /></Grid>
        <Grid size={{ xs: 12, sm: 8 }} sx={{ '& .MuiToggleButtonGroup-root': { flexDirection: { xs: 'column', sm: 'row' } } }}>
          <SwitchbackSelector
            showValues
            value={String(inputValues.switchback ?? '')}
            onChange={(switchback) => setInputValues({ ...inputValues, switchback })}
          />
        </Grid>
        {SPEED_FIELDS.map((field) => (
          <Grid key={field} size={12} container spacing={2} alignItems="center">
            <Grid size={{ xs: 12, sm: 4 }}>
              <Typography component="label" htmlFor={`drbdEdit_${field}`}>
                <Message id={LABELS[field]} elementId={`drbdEdit_${field}Label`} />
              </Typography>
            </Grid>
            <Grid size={{ xs: 12, sm: 8 }}>
              <SpeedInput
                field={field}
                value={speed(field)}
                disabled={hasErrors}
                warning={warnings[field]}
                onChange={(value) => setInputValues({ ...inputValues, [field]: value })}
              />
            </Grid>
          </Grid>
        ))}
      </Grid>
    </Box>
  );
}
