// The mirror's edit form: switchback type, compression level (0-9, a free-entry list) and the two
// resync speed limits, each with its own check shown under it.
import Autocomplete from '@mui/material/Autocomplete';
import Grid from '@mui/material/Grid';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect, type ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps, PropertyValues } from '../../../operations/kitform/types';
import { editPropertiesActions } from '../../../operations/properties/editPropertiesSlice';
import { digitsOnly, mirrorEditErrors } from '../mirrorRules';

const LEVELS = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9'];

/** The values the form starts from: the switchback type and the tunables of the properties record. */
export function mirrorEditStart(switchback: unknown, props: Record<string, unknown> | undefined): PropertyValues {
  const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));
  return {
    compression_level: text(props?.compression_level),
    resync_speed_max: text(props?.resync_speed_max),
    resync_speed_min: text(props?.resync_speed_min),
    switchback: text(switchback) || 'INTELLIGENT',
  };
}

function Row({ labelKey, id, children }: { labelKey: string; id: string; children: ReactNode }) {
  return (
    <>
      <Grid size={4}><Message id={labelKey} elementId={`${id}Label`} /></Grid>
      <Grid size={8}>{children}</Grid>
    </>
  );
}

export default function MirrorEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
    { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

  useEffect(() => {
    const start = mirrorEditStart(record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    // Once per resource, when its record is there.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const errors = mirrorEditErrors(inputValues);
  const value = (name: string) => String(inputValues[name] ?? '');
  const set = (name: string, text: string) => setInputValues({ ...inputValues, [name]: digitsOnly(text) });
  const helper = (key: string | undefined, id: string) =>
    key ? <Typography component="span" variant="caption" color="error" id={id}>{msg(key)}</Typography> : undefined;
  const speed = (name: 'resync_speed_max' | 'resync_speed_min', labelKey: string, id: string) => (
    <Row labelKey={labelKey} id={id}>
      <TextField
        id={id}
        size="small"
        fullWidth
        value={value(name)}
        error={Boolean(errors[name])}
        helperText={helper(errors[name], `${id}Error`)}
        slotProps={{ htmlInput: { inputMode: 'numeric', 'aria-label': msg(labelKey) } }}
        onChange={(event) => set(name, event.target.value)}
      />
    </Row>
  );

  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="NetRaid_EnterProperties" /></Typography>
      <Grid container spacing={2} alignItems="center">
        <Row labelKey="SwitchBackType" id="editSwitchback">
          <SwitchbackSelector showValues value={value('switchback')} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
        </Row>
        <Row labelKey="NetRaid_CompressionLevelLabel" id="mirrorEditCompressionLevel">
          <Autocomplete
            freeSolo
            disableClearable
            options={LEVELS}
            inputValue={value('compression_level')}
            onInputChange={(_event, text) => set('compression_level', text)}
            renderInput={(params) => (
              <TextField
                {...params}
                id="mirrorEditCompressionLevel"
                size="small"
                error={Boolean(errors.compression_level)}
                helperText={helper(errors.compression_level, 'mirrorEditCompressionLevelError')}
                slotProps={{ htmlInput: { ...params.inputProps, 'aria-label': msg('NetRaid_CompressionLevelLabel') } }}
              />
            )}
          />
        </Row>
        {speed('resync_speed_max', 'NetRaid_ResyncSpeedMax', 'mirrorEditResyncSpeedMax')}
        {speed('resync_speed_min', 'NetRaid_ResyncSpeedMin', 'mirrorEditResyncSpeedMin')}
      </Grid>
    </>
  );
}
