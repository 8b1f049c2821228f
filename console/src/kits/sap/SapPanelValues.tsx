// The values of the SAP panel that are more than text: the instance's processes, the resource
// type and the maintenance mode.
import Box from '@mui/material/Box';
import Paper from '@mui/material/Paper';
import Typography from '@mui/material/Typography';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ErrorIcon from '@mui/icons-material/Error';
import InfoIcon from '@mui/icons-material/Info';
import WarningIcon from '@mui/icons-material/Warning';
import { Message } from '../../core/i18n/Message';
import { TintedStatus, type TintColour } from '../common/TintedStatus';
import type { PanelRowProps } from '../shape';
import { text } from '../shape';
import { maintenanceEnabled, resourceTypeKey } from './sapRules';

interface SapProcess {
  Version?: string;
  Pid?: string;
  'Text Status'?: string;
  'Display Status'?: string;
  'Enqueue Replication Status'?: string;
}

const ICONS: Record<TintColour, JSX.Element> = {
  success: <CheckCircleIcon fontSize="small" color="success" />,
  warning: <WarningIcon fontSize="small" color="warning" />,
  error: <ErrorIcon fontSize="small" color="error" />,
  grey: <ErrorIcon fontSize="small" color="disabled" />,
  info: <InfoIcon fontSize="small" color="info" />,
};

const DISPLAY: Record<string, TintColour> = { GREEN: 'success', YELLOW: 'warning', RED: 'error', GRAY: 'grey' };
const REPLICATION: Record<string, TintColour> = { Active: 'success', Disabled: 'warning', 'Out of Sync': 'error' };

function Tinted({ value, colour, className }: { value: string; colour: TintColour; className: string }) {
  return <TintedStatus colour={colour} icon={ICONS[colour]} className={className}>{value}</TintedStatus>;
}

function ProcessBox({ name, process }: { name: string; process: SapProcess }) {
  const line = (label: string, value: React.ReactNode) => (
    <Typography component="div"><b><Message id={label} /></b>: {value}</Typography>
  );
  const display = text(process['Display Status']);
  const replication = process['Enqueue Replication Status'];
  return (
    <Paper variant="outlined" className="sapProcess" data-process={name} sx={{ p: 1 }}>
      {line('SapProcessName', name)}
      {process.Version !== undefined && line('SapProcessVersion', process.Version)}
      {line('SapProcessPid', text(process.Pid))}
      {line('SapProcessTextStatus', text(process['Text Status']))}
      {line('SapProcessDisplayStatus', <Tinted value={display} colour={DISPLAY[display] ?? 'info'} className="sapDisplayStatus" />)}
      {replication !== undefined && line('SapEnqueueReplicationStatus',
        <Tinted value={replication} colour={REPLICATION[replication] ?? 'info'} className="sapReplicationStatus" />)}
    </Paper>
  );
}

export function SapInstanceStatus({ properties }: PanelRowProps) {
  const status = (properties.instance_status ?? {}) as { warning?: string; processes?: Record<string, SapProcess> };
  if (status.warning !== undefined) return <Typography id="sapInstanceWarning"><Message id="SapWarningProperties" /></Typography>;
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
      {Object.entries(status.processes ?? {}).map(([name, process]) => <ProcessBox key={name} name={name} process={process} />)}
    </Box>
  );
}

export const SapResourceTypeValue = ({ properties }: PanelRowProps) => {
  const key = resourceTypeKey(properties.sap_resource_type);
  return key ? <Message id={key} /> : text(properties.sap_resource_type);
};

export const SapMaintenanceValue = ({ properties }: PanelRowProps) => (
  <span id="sapMaintenanceMode">
    <Message id={maintenanceEnabled(properties.maintenance_mode_status) ? 'SapMaintenanceModeEnable' : 'SapMaintenanceModeDisable'} />
  </span>
);
