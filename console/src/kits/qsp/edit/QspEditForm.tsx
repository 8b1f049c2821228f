// The quick service protection edit form: switchback type, monitoring and the four script
// time-outs (the two monitoring ones only while monitoring is on).
import Grid from '@mui/material/Grid';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import { QSP_TIMEOUTS, qspStartValues, switchMonitoring, timeoutInput, timeoutOnBlur } from '../qspRules';
import { TIMEOUT_LABELS } from '../qspLabels';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

export default function QspEditForm({ server, tag, inputValues, originalValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
    { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

  // Once per resource: its values become the original and the input values.
  useEffect(() => {
    const start = qspStartValues(record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const monitoring = text(inputValues.quickCheck);
  const shown = QSP_TIMEOUTS.filter((name) => monitoring !== 'Disable' || name === 'restore_timeout' || name === 'remove_timeout');
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="QspEnterProperties" /></Typography>
      <Grid container spacing={2} alignItems="center">
        {!solo && (
          <>
            <Grid size={4}><Message id="SwitchBackType" elementId="editSwitchbackLabel" /></Grid>
            <Grid size={8}>
              <SwitchbackSelector showValues value={text(inputValues.switchback)} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
            </Grid>
          </>
        )}
        <Grid size={4}><Message id="QspQuickCheck" elementId="qspQuickCheckLabel" /></Grid>
        <Grid size={8}>
          <ToggleButtonGroup
            id="qspQuickCheck"
            exclusive
            size="small"
            value={monitoring}
            aria-labelledby="qspQuickCheckLabel"
            onChange={(_event, next: string | null) => {
              if (next !== null && next !== monitoring) setInputValues(switchMonitoring(inputValues, originalValues, next));
            }}
          >
            <ToggleButton value="Enable"><Message id="QspQuickCheckEnable" elementId="qspQuickCheckEnable" /></ToggleButton>
            <ToggleButton value="Disable"><Message id="QspQuickCheckDisable" elementId="qspQuickCheckDisable" /></ToggleButton>
          </ToggleButtonGroup>
        </Grid>
        {shown.map((name) => (
          <TimeoutRow
            key={name}
            name={name}
            value={text(inputValues[name])}
            onChange={(value) => setInputValues({ ...inputValues, [name]: value })}
          />
        ))}
      </Grid>
    </>
  );
}

function TimeoutRow({ name, value, onChange }: { name: (typeof QSP_TIMEOUTS)[number]; value: string; onChange: (value: string) => void }) {
  const { label, tip } = TIMEOUT_LABELS[name];
  return (
    <>
      <Grid size={4}><Message id={label} elementId={`qsp_${name}Label`} /></Grid>
      <Grid size={8}>
        <TextField
          id={`qsp_${name}`}
          size="small"
          fullWidth
          value={value}
          helperText={<Message id={tip} elementId={`qsp_${name}Tip`} />}
          slotProps={{ htmlInput: { inputMode: 'numeric', 'aria-labelledby': `qsp_${name}Label` } }}
          onChange={(event) => onChange(timeoutInput(event.target.value))}
          onBlur={() => onChange(timeoutOnBlur(value))}
        />
      </Grid>
    </>
  );
}
