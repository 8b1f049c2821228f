// The file system's properties panel ("FS_Status"): mount point, device, type, mount options,
// size, used and free, and the usage bar tinted by the node's alert.
import Box from '@mui/material/Box';
import LinearProgress from '@mui/material/LinearProgress';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import { alpha } from '@mui/material/styles';
import ErrorOutlineIcon from '@mui/icons-material/ErrorOutline';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import WarningAmberIcon from '@mui/icons-material/WarningAmber';
import type { ReactNode } from 'react';
import { useIntl } from 'react-intl';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { FS_ID, usageOf, usageText } from '../fileSystemRules';

type Props = Record<string, unknown>;

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

export function isFileSystemProperties(record: Props | undefined): boolean {
  const id = record?.ark_id as { arkApp?: unknown; arkType?: unknown } | undefined;
  return id?.arkApp === FS_ID.arkApp && id?.arkType === FS_ID.arkType;
}

function Row({ name, label, tip, children, alert }: { name: string; label: string; tip: string; children: ReactNode; alert?: 'warn' | 'error' }) {
  const msg = useMessageText();
  const tint = alert === 'error' ? 'error' : alert === 'warn' ? 'warning' : undefined;
  return (
    <TableRow
      className={tint ? 'fsPropertyRow stateTinted' : 'fsPropertyRow'}
      data-property={name}
      data-alert={alert ?? ''}
      sx={tint ? (theme) => ({ bgcolor: alpha(theme.palette[tint].main, 0.3) }) : undefined}
    >
      <TableCell component="th" scope="row" sx={{ width: '35%', fontWeight: 'bold' }}>
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 0.5 }}>
          <Message id={label} elementId={`fsProperty-${name}-label`} />
          <Tooltip title={msg(tip)}>
            <InfoOutlinedIcon fontSize="small" color="action" titleAccess={msg(tip)} tabIndex={0} />
          </Tooltip>
        </Box>
      </TableCell>
      <TableCell id={`fsProperty-${name}`} sx={{ wordBreak: 'break-all' }}>{children}</TableCell>
    </TableRow>
  );
}

function UsageBar({ usage, alert }: { usage: number; alert?: 'warn' | 'error' }) {
  const msg = useMessageText();
  const shown = usageText(usage);
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
      {alert === 'error' && <ErrorOutlineIcon color="error" aria-label={msg('Error')} />}
      {alert === 'warn' && <WarningAmberIcon color="warning" aria-label={msg('Warning')} />}
      <LinearProgress
        id="fsUsageBar"
        variant="determinate"
        value={Math.min(100, Math.max(0, usage))}
        color={alert === 'error' ? 'error' : alert === 'warn' ? 'warning' : 'primary'}
        aria-label={msg('FS_Usage')}
        sx={{ height: 20, flexGrow: 1, borderRadius: 1 }}
      />
      <Typography id="fsUsageText" sx={{ minWidth: '4.5em', textAlign: 'right' }}>{shown}</Typography>
    </Box>
  );
}

export function FileSystemPanel({ kitProperties }: { kitProperties: Props; tag: string }) {
  const intl = useIntl();
  if (!isFileSystemProperties(kitProperties)) {
    return (
      <Box id="fsUnexpectedProperties">
        <Typography><Message id="UnexpectedProperties" /></Typography>
        <Typography component="pre" sx={{ whiteSpace: 'pre-wrap' }}>{JSON.stringify(kitProperties, null, 2)}</Typography>
      </Box>
    );
  }
  const p = kitProperties;
  const alert = p.alert === 'error' || p.alert === 'warn' ? p.alert : undefined;
  const usage = usageOf(p.usage);
  const sized = (readable: string, bytes: unknown) => {
    const count = bytes === undefined || bytes === null || bytes === '' ? undefined : Number(bytes);
    if (count === undefined || !Number.isFinite(count)) return readable;
    return intl.formatMessage({ id: 'FS_SizeValue' }, { size: readable, bytes: intl.formatNumber(count) });
  };
  const sizeRows = (['size', 'used', 'free'] as const).filter((k) => text(p[`${k}_readable`]) !== '');
  const keys = {
    size: ['FS_Size', 'FS_SizeInfo'], used: ['FS_Used', 'FS_UsedInfo'], free: ['FS_Free', 'FS_FreeInfo'],
  } as const;
  return (
    <Box id="fsStatusPanel">
      <Typography variant="h6" sx={{ mb: 1 }}><Message id="FS_Status" /></Typography>
      <Table size="small">
        <TableBody>
          <Row name="mount_point" label="FS_MountPoint" tip="FS_MountPointInfo">{text(p.mount_point)}</Row>
          {text(p.device) !== '' && <Row name="device" label="FS_Device" tip="FS_DeviceInfo">{text(p.device)}</Row>}
          <Row name="type" label="FS_Type" tip="FS_TypeInfo">{text(p.type)}</Row>
          <Row name="mount_options" label="FS_MountOptions" tip="FS_MountOptionsInfo">{text(p.mount_options)}</Row>
          {sizeRows.map((k) => (
            <Row key={k} name={k} label={keys[k][0]} tip={keys[k][1]}>
              {sized(text(p[`${k}_readable`]), p[`${k}_bytes`])}
            </Row>
          ))}
          {usage !== undefined && (
            <Row name="usage" label="FS_Usage" tip="FS_UsageInfo" alert={alert}>
              <UsageBar usage={usage} alert={alert} />
            </Row>
          )}
        </TableBody>
      </Table>
    </Box>
  );
}
