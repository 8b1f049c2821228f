// The IP address kit's edit form: switchback type, the ping list of the subnet, source address and
// restore-and-recover mode. It starts from the resource's switchback type and properties.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Grid from '@mui/material/Grid';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { errorSelector } from '../../../core/notifications/notificationsSlice';
import { useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { PingListEditor } from './PingListEditor';

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const strings = (value: unknown) => (Array.isArray(value) ? value.map(String) : []);

function Toggle({ id, label, value, choices, onChange }: {
  id: string; label: string; value: string; choices: { value: string; label: string }[]; onChange: (value: string) => void;
}) {
  return (
    <>
      <Grid size={3}><Typography id={`${id}Label`}><Message id={label} /></Typography></Grid>
      <Grid size={9}>
        <ToggleButtonGroup id={id} exclusive size="small" value={value} aria-labelledby={`${id}Label`}
          onChange={(_event, next: string | null) => {
            if (next) onChange(next);
          }}
        >
          {choices.map((choice) => <ToggleButton key={choice.value} value={choice.value}>{choice.label}</ToggleButton>)}
        </ToggleButtonGroup>
      </Grid>
    </>
  );
}

export function IpEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const msg = useMessageText();
  const solo = useAppSelector(isQVSOLO);
  const noErrors = useAppSelector((state) => errorSelector(state).length === 0);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as
    { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;
  const properties = record?.kit_properties ?? {};

  useEffect(() => {
    if (!noErrors) return;
    setInputValues({
      ping_list: strings(properties.ping_list),
      is_source_address: text(properties.is_source_address),
      restore_mode: text(properties.restore_mode),
      switchback: text(record?.switchback) || 'INTELLIGENT',
    });
    // Once when the form is shown (and again once the errors are gone), not on every edit.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [noErrors, record === undefined]);

  const set = (name: string, value: unknown) => setInputValues({ ...inputValues, [name]: value });
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="IP_EnterProperties" /></Typography>
      <Grid container spacing={2} alignItems="center">
        {!solo && (
          <>
            <Grid size={3}><Message id="SwitchBackType" elementId="editSwitchbackLabel" /></Grid>
            <Grid size={9}>
              <SwitchbackSelector showValues value={text(inputValues.switchback)} onChange={(switchback) => set('switchback', switchback)} />
            </Grid>
          </>
        )}
        <Grid size={12}>
          <PingListEditor subnet={text(properties.subnet)} list={strings(inputValues.ping_list)} onChange={(list) => set('ping_list', list)} />
        </Grid>
        <Toggle
          id="ipEditSourceAddress"
          label="IP_SourceAddress"
          value={text(inputValues.is_source_address)}
          choices={[{ value: 'Yes', label: msg('Yes') }, { value: 'No', label: msg('No') }]}
          onChange={(value) => set('is_source_address', value)}
        />
        <Toggle
          id="ipEditRestoreMode"
          label="IP_RestoreAndRecover"
          value={text(inputValues.restore_mode)}
          choices={[{ value: 'Disabled', label: msg('IP_Disabled') }, { value: 'Enabled', label: msg('IP_Enabled') }]}
          onChange={(value) => set('restore_mode', value)}
        />
        <Grid size={12}>
          <Alert severity="warning" id="ipEditSourceAddressInfo">
            <AlertTitle><Message id="Important" /></AlertTitle>
            <Message id="IP_SourceAddressEditInfo" />
          </Alert>
        </Grid>
      </Grid>
    </>
  );
}
