// The values of the SAP HANA panel that are more than text: the kit state with its tip, the IP
// resource or "None", and the replication settings towards each remote server.
import Box from '@mui/material/Box';
import Paper from '@mui/material/Paper';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoIcon from '@mui/icons-material/Info';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { HANA_STATE_CODES, hanaPresentation } from '../presentation/kitStatePresentations';
import { basePresentation } from '../presentation/base';
import { TintedStatus, styleColour } from '../common/TintedStatus';
import type { PanelRowProps } from '../shape';
import { text } from '../shape';
import type { ReplicationInfo } from './hanaRules';

const RESOURCE_STATES = ['ISP', 'ISU', 'OSU', 'OSF', 'ILLSTATE', 'UNKNOWN'];

function KitStateCell({ value }: { value: string }) {
  const msg = useMessageText();
  if (HANA_STATE_CODES.includes(value)) {
    const style = hanaPresentation.style(undefined, value);
    return (
      <Tooltip title={msg(`HanaTips${value}`)}>
        <span><TintedStatus id="hanaKitState" colour={styleColour(style)} icon={hanaPresentation.icon(undefined, value)}>
          <Message id={`HanaPropertiesState${value}`} />
        </TintedStatus></span>
      </Tooltip>
    );
  }
  if (RESOURCE_STATES.includes(value)) {
    const shown = basePresentation.propertyText(value);
    return (
      <TintedStatus id="hanaKitState" colour={styleColour(basePresentation.style(value))} icon={basePresentation.icon(value)}>
        <Message id={shown.id} values={shown.values} />
      </TintedStatus>
    );
  }
  return (
    <Tooltip title={msg('HanaTipsUnknown')}>
      <span><TintedStatus id="hanaKitState" colour="info" icon={<InfoIcon fontSize="small" color="info" />}>
        <Message id="UnknownState" values={{ value }} />
      </TintedStatus></span>
    </Tooltip>
  );
}

export const HanaKitStateValue = ({ properties }: PanelRowProps) => <KitStateCell value={text(properties.kit_state)} />;

export const HanaIpResourceValue = ({ properties }: PanelRowProps) =>
  (text(properties.ip_resource) === '' ? <Message id="HanaIpResourceNone" /> : text(properties.ip_resource));

function ReplicationBoxes({ info }: { info: ReplicationInfo }) {
  const servers = Object.keys(info).sort(new Intl.Collator(navigator.language).compare);
  if (servers.length === 0) return <Typography id="hanaNoReplication"><Message id="HanaSystemReplicationInfoViewNoServers" /></Typography>;
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
      {servers.map((server) => (
        <Paper key={server} variant="outlined" className="hanaReplication" data-server={server} sx={{ p: 1 }}>
          <Typography><b><Message id="HanaRemoteServer" /></b>: {server}</Typography>
          <Typography className="replicationMode"><b><Message id="HanaReplicationMode" /></b>: {info[server]?.replication_mode}</Typography>
          <Typography className="operationMode"><b><Message id="HanaOperationMode" /></b>: {info[server]?.operation_mode}</Typography>
        </Paper>
      ))}
    </Box>
  );
}

export const HanaReplicationView = ({ properties }: PanelRowProps) => {
  const info = properties.system_replication_info;
  return <ReplicationBoxes info={info && typeof info === 'object' ? info as ReplicationInfo : {}} />;
};
