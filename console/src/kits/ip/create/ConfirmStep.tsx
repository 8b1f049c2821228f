// The IP resource's create summary, and Execute.
import { createExecuteActions } from '../../../operations/kitform/createExecuteActions';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO } from '../../../core/store/qv/qvSelectors';
import { createFormServerSelector, createFormValueSelector } from '../../../operations/kitform/accessors';
import { SummaryLine } from '../../shape/FieldRow';
import { IP_ID, IP_NAME, createRequestFields, isRealIp } from '../ipRules';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function ConfirmStep() {
  const form = useAppSelector(createFormValueSelector);
  const server = useAppSelector(createFormServerSelector);
  const solo = useAppSelector(isQVSOLO);
  return (
    <Box id="ipConfirmStep">
      <Typography sx={{ mb: 1 }}><Message id="IP_CreateConfirmMessage" /></Typography>
      <SummaryLine labelKey="Server" id="ipConfirmServer" value={server} />
      <SummaryLine labelKey="RecoveryKit" id="ipConfirmKit" value={IP_NAME} />
      <SummaryLine labelKey="IP_IPAddress" id="ipConfirmIpaddr" value={text(form.ipaddr)} />
      <SummaryLine labelKey="IP_NetworkInterface" id="ipConfirmDevice" value={text(form.device)} />
      {!isRealIp(text(form.ipaddr)) && <SummaryLine labelKey="IP_Netmask" id="ipConfirmNetmask" value={text(form.netmask)} />}
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: IP_NAME }} id="ipConfirmTag" value={text(form.tag)} />
      {!solo && <SummaryLine labelKey="SwitchBackType" id="ipConfirmSwitchback" value={text(form.switchback)} />}
    </Box>
  );
}

export const ConfirmActions = createExecuteActions(IP_ID, createRequestFields);
