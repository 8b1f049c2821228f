// The IP address kit's properties panel "IP_IPConfiguration": address and its kind, netmask,
// subnet, interface, source address, restore mode and the ping list of the subnet.
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { PanelRow, UnexpectedProperties, isKitRecord } from '../../shape';
import { IP_ID } from '../ipRules';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));
const strings = (value: unknown) => (Array.isArray(value) ? value.map(String) : []);

export function IpPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  const msg = useMessageText();
  if (!isKitRecord(IP_ID, kitProperties)) return <UnexpectedProperties properties={kitProperties} />;
  const subnet = text(kitProperties.subnet);
  const pings = strings(kitProperties.ping_list);
  const kind = kitProperties.ip_type === 'realip' ? 'IP_RealIP' : 'IP_VirtualIP';
  return (
    <Paper variant="outlined" id="ipProperties" sx={{ p: 1 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 'bold' }}><Message id="IP_IPConfiguration" elementId="ipPropertiesHeader" /></Typography>
      <Table size="small">
        <TableBody>
          <PanelRow label="IP_IPAddress" tip="IP_IPAddressInfo" id="ipProperty_ipaddr">
            {`${text(kitProperties.ipaddr)} (${msg(kind)})`}
          </PanelRow>
          <PanelRow label="IP_Netmask" tip="IP_NetmaskInfo" id="ipProperty_netmask">{text(kitProperties.netmask)}</PanelRow>
          <PanelRow label="IP_Subnet" tip="IP_SubnetInfo" id="ipProperty_subnet">{subnet}</PanelRow>
          <PanelRow label="IP_PrimaryInterface" tip="IP_PrimaryInterfaceInfo" id="ipProperty_device">{text(kitProperties.device)}</PanelRow>
          <PanelRow label="IP_SourceAddress" tip="IP_SourceAddressInfo" id="ipProperty_is_source_address">
            {msg(kitProperties.is_source_address === 'Yes' ? 'Yes' : 'No')}
          </PanelRow>
          <PanelRow label="IP_RestoreAndRecover" tip="IP_RestoreAndRecoverInfo" id="ipProperty_restore_mode">
            {text(kitProperties.restore_mode)}
          </PanelRow>
          {pings.length > 0 ? (
            <TableRow>
              <TableCell component="th" scope="row" sx={{ width: '35%', fontWeight: 'bold' }}>
                <Message id="IP_PingListWithSubnet" values={{ subnet }} elementId="ipProperty_ping_listLabel" />
                <Tooltip title={msg('IP_PingListInfo')}>
                  <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg('IP_PingListInfo')} sx={{ ml: 0.5, verticalAlign: 'middle' }} />
                </Tooltip>
              </TableCell>
              <TableCell id="ipProperty_ping_list" sx={{ whiteSpace: 'pre-line' }}>{pings.join('\n')}</TableCell>
            </TableRow>
          ) : (
            <TableRow>
              <TableCell colSpan={2} id="ipProperty_ping_list">
                <Message id="IP_NoPingList" values={{ subnet }} elementId="ipNoPingList" />
              </TableCell>
            </TableRow>
          )}
        </TableBody>
      </Table>
    </Paper>
  );
}
