// One replication connection: status on its severity's tint, direction, volume, progress and
// the transfer figures, and the replication mode.
import Box from '@mui/material/Box';
import LinearProgress from '@mui/material/LinearProgress';
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import { alpha } from '@mui/material/styles';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ErrorIcon from '@mui/icons-material/Error';
import InfoIcon from '@mui/icons-material/Info';
import WarningIcon from '@mui/icons-material/Warning';
import type { ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { formatPercent, replicationModeKey } from '../drbdRules';

export interface Connection {
  severity?: string;
  status?: string;
  source?: string;
  target?: string;
  volume?: unknown;
  percent_done?: unknown;
  out_of_sync?: unknown;
  pending_requests?: unknown;
  speed?: unknown;
  time_remaining?: unknown;
  replication_mode?: string;
}

type Tone = 'error' | 'warning' | 'success' | 'info';
const TONES: Record<string, Tone> = { red: 'error', yellow: 'warning', green: 'success', black: 'info' };
export const toneOf = (severity: unknown): Tone => TONES[String(severity)] ?? 'info';

const ICONS: Record<Tone, ReactNode> = {
  error: <ErrorIcon color="error" fontSize="small" />,
  warning: <WarningIcon color="warning" fontSize="small" />,
  success: <CheckCircleIcon color="success" fontSize="small" />,
  info: <InfoIcon color="info" fontSize="small" />,
};

const shown = (value: unknown) => (value === undefined || value === null || value === '' ? '-' : String(value));

/** A row tinted with a severity's colour at 30 %, with its icon and text (the icon names the severity). */
export function SeverityLine({ severity, text, id }: { severity: unknown; text: string; id: string }) {
  const tone = toneOf(severity);
  return (
    <Box
      id={id}
      className="drbdSeverity stateTinted"
      data-severity={tone}
      sx={{ display: 'flex', alignItems: 'center', gap: 1, px: 1, py: 0.5, borderRadius: 1, bgcolor: (theme) => alpha(theme.palette[tone].main, 0.3) }}
    >
      {ICONS[tone]}
      <Typography component="span" sx={{ wordBreak: 'break-word' }}>{text}</Typography>
    </Box>
  );
}

function Row({ labelKey, id, children }: { labelKey: string; id: string; children: ReactNode }) {
  return (
    <TableRow>
      <TableCell component="th" scope="row" sx={{ width: '40%', fontWeight: 'bold' }}><Message id={labelKey} elementId={`${id}Label`} /></TableCell>
      <TableCell id={id}>{children}</TableCell>
    </TableRow>
  );
}

export function ConnectionBox({ connection }: { connection: Connection }) {
  const msg = useMessageText();
  const id = `drbdConnection-${connection.target ?? ''}`;
  const percent = Number(connection.percent_done);
  return (
    <Paper variant="outlined" id={id} className="drbdConnection" data-target={connection.target} sx={{ p: 1, mb: 1 }}>
      <Table size="small">
        <TableBody>
          <Row labelKey="DrbdMirrorStatus" id={`${id}-status`}>
            <SeverityLine severity={connection.severity} text={shown(connection.status)} id={`${id}-severity`} />
          </Row>
          <Row labelKey="DrbdDirection" id={`${id}-direction`}>
            <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'flex-start' }}>
              <span>{shown(connection.source)}</span>
              <ArrowDownwardIcon fontSize="small" aria-hidden="true" />
              <span>{shown(connection.target)}</span>
            </Box>
          </Row>
          <Row labelKey="DrbdVolume" id={`${id}-volume`}>{shown(connection.volume)}</Row>
          <Row labelKey="DrbdPercentInSync" id={`${id}-percent`}>
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
              <LinearProgress
                variant="determinate"
                value={Number.isFinite(percent) ? Math.min(100, Math.max(0, percent)) : 0}
                aria-label={msg('DrbdPercentInSync')}
                sx={{ flexGrow: 1, height: 8, borderRadius: 1 }}
              />
              <span className="drbdPercentText">{formatPercent(connection.percent_done)}</span>
            </Box>
          </Row>
          <Row labelKey="DrbdOutOfSync" id={`${id}-outOfSync`}>{shown(connection.out_of_sync)}</Row>
          <Row labelKey="DrbdPendingRequests" id={`${id}-pending`}>{shown(connection.pending_requests)}</Row>
          <Row labelKey="DrbdSpeed" id={`${id}-speed`}>{shown(connection.speed)}</Row>
          <Row labelKey="DrbdTimeRemaining" id={`${id}-timeRemaining`}>{shown(connection.time_remaining)}</Row>
          <Row labelKey="DrbdReplicationMode" id={`${id}-mode`}>
            {connection.replication_mode ? msg(replicationModeKey(connection.replication_mode)) : '-'}
          </Row>
        </TableBody>
      </Table>
    </Paper>
  );
}
