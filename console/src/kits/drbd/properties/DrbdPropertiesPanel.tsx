// The DRBD configuration panel: the replication status of every connection (or the warning the
// node gives instead), then the device, resource name and the three speeds.
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import { useIntl } from 'react-intl';
import { Message } from '../../../core/i18n/Message';
import { formatSpeed, isDrbdId } from '../drbdRules';
import { ConnectionBox, SeverityLine, type Connection } from './ConnectionBox';

interface ReplicationStatus {
  connections?: Connection[];
  _severity?: string;
  _warning?: string;
}

/** Connections in the browser language's order of their target servers. */
export function sortedConnections(connections: Connection[], locale: string): Connection[] {
  const collator = new Intl.Collator(locale);
  return [...connections].sort((a, b) => collator.compare(String(a.target ?? ''), String(b.target ?? '')));
}

function Replication({ status }: { status: ReplicationStatus | undefined }) {
  const intl = useIntl();
  if (status && Array.isArray(status.connections)) {
    if (status.connections.length === 0) {
      return <Typography id="drbdNoConnections"><Message id="DrbdReplicationStatusViewNoServers" /></Typography>;
    }
    return (
      <>
        {sortedConnections(status.connections, intl.locale).map((c, index) => <ConnectionBox key={`${c.target}-${index}`} connection={c} />)}
      </>
    );
  }
  return <SeverityLine severity={status?._severity} text={String(status?._warning ?? '')} id="drbdReplicationWarning" />;
}

const ROWS = [
  ['DrbdDevice', 'drbd_device'],
  ['DrbdResourceName', 'resource_name'],
  ['DrbdResyncRate', 'resync_rate'],
  ['DrbdResyncSpeedMax', 'resync_speed_max'],
  ['DrbdResyncSpeedMin', 'resync_speed_min'],
] as const;

export function DrbdPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isDrbdId(kitProperties?.ark_id as { arkApp?: unknown; arkType?: unknown } | undefined)) {
    return (
      <Typography id="drbdUnexpectedProperties" sx={{ wordBreak: 'break-all' }}>
        <Message id="UnexpectedProperties" />
        {` ${JSON.stringify(kitProperties)}`}
      </Typography>
    );
  }
  return (
    <Box id="drbdPropertiesPanel">
      <Typography variant="h6" sx={{ mb: 1 }}><Message id="DrbdPropertiesConfig" /></Typography>
      <Typography variant="subtitle1" sx={{ fontWeight: 'bold', mb: 1 }}><Message id="DrbdPropertiesReplication" /></Typography>
      <Replication status={kitProperties.replication_status as ReplicationStatus | undefined} />
      <Table size="small" sx={{ mt: 1 }}>
        <TableBody>
          {ROWS.map(([labelKey, field]) => (
            <TableRow key={field}>
              <TableCell component="th" scope="row" sx={{ width: '40%', fontWeight: 'bold' }}>
                <Message id={labelKey} elementId={`drbdProperty-${field}Label`} />
              </TableCell>
              <TableCell id={`drbdProperty-${field}`}>
                {field === 'drbd_device' || field === 'resource_name' ? String(kitProperties[field] ?? '-') : formatSpeed(kitProperties[field])}
              </TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </Box>
  );
}
