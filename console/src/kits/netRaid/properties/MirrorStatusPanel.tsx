// The mirror's replication status panel: the mirror action buttons, the error row, one box per
// target (health, direction, resync progress and speed, type) and the tunables.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import LinearProgress from '@mui/material/LinearProgress';
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import { alpha, useTheme } from '@mui/material/styles';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ErrorIcon from '@mui/icons-material/Error';
import InfoIcon from '@mui/icons-material/Info';
import WarningIcon from '@mui/icons-material/Warning';
import type { ReactNode } from 'react';
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { totalRoleSelector } from '../../../core/auth/userSelectors';
import { Message } from '../../../core/i18n/Message';
import { uiActions } from '../../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { allStatusSelector } from '../../../core/store/qv/qvSelectors';
import { MIRROR_ACTIONS, MIRROR_ID, mirrorActionEnabled, percentText } from '../mirrorRules';

interface MirrorRecord {
  health?: string;
  status?: string;
  source?: string;
  target?: string;
  percent?: number | string;
  speed?: string;
  type?: string;
}

type Tint = 'error' | 'warning' | 'success' | 'info';

const SEVERITY_TINT: Record<string, Tint> = { red: 'error', yellow: 'warning', black: 'info' };
const HEALTH_TINT: Record<string, Tint> = { failed: 'error', degraded: 'warning', healthy: 'success', offline: 'info' };
const HEALTH_ICON: Record<Tint, ReactNode> = {
  error: <ErrorIcon fontSize="small" color="error" />,
  warning: <WarningIcon fontSize="small" color="warning" />,
  success: <CheckCircleIcon fontSize="small" color="success" />,
  info: <InfoIcon fontSize="small" color="info" />,
};

function isMirrorRecord(record: Record<string, unknown>): boolean {
  const id = record.ark_id as { arkApp?: unknown; arkType?: unknown } | undefined;
  return id?.arkApp === MIRROR_ID.arkApp && id?.arkType === MIRROR_ID.arkType;
}

function Row({ labelKey, id, children, tint }: { labelKey: string; id: string; children: ReactNode; tint?: Tint }) {
  const theme = useTheme();
  return (
    <TableRow className={tint ? 'stateTinted' : undefined} sx={tint ? { bgcolor: alpha(theme.palette[tint].main, 0.3) } : undefined}>
      <TableCell component="th" scope="row" sx={{ width: '35%', fontWeight: 'bold' }}><Message id={labelKey} elementId={`${id}Label`} /></TableCell>
      <TableCell id={id} sx={{ wordBreak: 'break-all' }}>{children}</TableCell>
    </TableRow>
  );
}

function MirrorBox({ mirror }: { mirror: MirrorRecord }) {
  const target = String(mirror.target ?? '');
  const tint = HEALTH_TINT[String(mirror.health)] ?? 'info';
  const id = `mirror-${target}`;
  const percent = Number(mirror.percent);
  return (
    <Paper variant="outlined" id={id} className="mirrorBox" data-target={target} sx={{ mb: 1 }}>
      <Table size="small">
        <TableBody>
          <Row labelKey="NetRaid_MirrorStatus" id={`${id}-status`} tint={tint}>
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }} data-health={mirror.health}>
              {HEALTH_ICON[tint]}
              <span>{String(mirror.status ?? '')}</span>
            </Box>
          </Row>
          <Row labelKey="NetRaid_ReplicationDirection" id={`${id}-direction`}>
            <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'flex-start' }}>
              <span>{String(mirror.source ?? '')}</span>
              <ArrowDownwardIcon fontSize="small" aria-label="to" />
              <span>{target}</span>
            </Box>
          </Row>
          {mirror.percent !== undefined && mirror.percent !== null && (
            <Row labelKey="NetRaid_ResyncStatus" id={`${id}-resync`}>
              <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                <LinearProgress variant="determinate" value={Number.isFinite(percent) ? percent : 0} sx={{ flexGrow: 1 }} aria-label={percentText(mirror.percent)} />
                <span>{percentText(mirror.percent)}</span>
              </Box>
            </Row>
          )}
          {mirror.speed !== undefined && String(mirror.speed) !== '0' && (
            <Row labelKey="NetRaid_ResyncSpeed" id={`${id}-speed`}>{String(mirror.speed)}</Row>
          )}
          <Row labelKey="NetRaid_ReplicationType" id={`${id}-type`}>{String(mirror.type ?? '')}</Row>
        </TableBody>
      </Table>
    </Paper>
  );
}

function ActionButtons({ tag }: { tag: string }) {
  const dispatch = useAppDispatch();
  const admin = useAppSelector(totalRoleSelector) === ROLE_ADMIN;
  const allStatus = useAppSelector(allStatusSelector);
  const server = useAppSelector((state) => state.ui.storedSelectedServer);
  return (
    <Box id="mirrorActionButtons" sx={{ mb: 2 }}>
      <Typography sx={{ fontWeight: 'bold', mb: 1 }}><Message id="MirrorAction" elementId="mirrorActionButtonsTitle" /></Typography>
      <Box sx={{ display: 'flex', gap: 1, flexWrap: 'wrap' }}>
        {MIRROR_ACTIONS.map((action) => (
          <Button
            key={action.name}
            id={`${action.id}Button`}
            size="small"
            variant="outlined"
            disabled={!admin || !mirrorActionEnabled(action.name, allStatus, server, tag)}
            onClick={() => dispatch(uiActions.setPropertiesModalOpen({ resourceAction: true, resourceActionType: action.name }))}
          >
            <Message id={action.label} elementId={`${action.id}ButtonLabel`} />
          </Button>
        ))}
      </Box>
    </Box>
  );
}

export function MirrorStatusPanel({ kitProperties, tag }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isMirrorRecord(kitProperties)) {
    return (
      <Typography id="mirrorUnexpectedProperties" sx={{ wordBreak: 'break-all' }}>
        <Message id="UnexpectedProperties" />
        {` ${JSON.stringify(kitProperties)}`}
      </Typography>
    );
  }
  const severity = typeof kitProperties.severity === 'string' ? kitProperties.severity : undefined;
  const mirrors = (Array.isArray(kitProperties.mirrors) ? kitProperties.mirrors : []) as MirrorRecord[];
  const value = (name: string) => String(kitProperties[name] ?? '');
  return (
    <Box id="mirrorStatusPanel">
      <Typography variant="h6" sx={{ mb: 1 }}><Message id="NetRaid_ReplicationStatus" /></Typography>
      <ActionButtons tag={tag} />
      <Typography sx={{ fontWeight: 'bold', mb: 1 }}><Message id="NetRaid_MirrorConfiguration" /></Typography>
      {severity && (
        <Table size="small" sx={{ mb: 1 }}>
          <TableBody>
            <Row labelKey="NetRaid_Status" id="mirrorWarning" tint={SEVERITY_TINT[severity] ?? 'info'}>{value('warning')}</Row>
          </TableBody>
        </Table>
      )}
      {mirrors.map((mirror) => <MirrorBox key={String(mirror.target)} mirror={mirror} />)}
      <Table size="small">
        <TableBody>
          {kitProperties.bitmap_dirty !== undefined && <Row labelKey="NetRaid_Bitmap" id="mirrorBitmap">{value('bitmap_dirty')}</Row>}
          <Row labelKey="NetRaid_CompressionLevel" id="mirrorCompressionLevel">{value('compression_level')}</Row>
          <Row labelKey="NetRaid_MaxResyncSpeedLimit" id="mirrorResyncSpeedMax">{`${value('resync_speed_max')} K/Sec`}</Row>
          <Row labelKey="NetRaid_MinResyncSpeedLimit" id="mirrorResyncSpeedMin">{`${value('resync_speed_min')} K/Sec`}</Row>
        </TableBody>
      </Table>
    </Box>
  );
}
