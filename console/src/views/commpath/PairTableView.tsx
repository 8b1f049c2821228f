// One pair of servers and the paths between them, optionally with a checkbox per row.
import Box from '@mui/material/Box';
import Checkbox from '@mui/material/Checkbox';
import Grid from '@mui/material/Grid';
import Paper from '@mui/material/Paper';
import { alpha, useTheme } from '@mui/material/styles';
import CompareArrowsIcon from '@mui/icons-material/CompareArrows';
import DnsIcon from '@mui/icons-material/Dns';
import HelpOutlineIcon from '@mui/icons-material/HelpOutline';
import LinkIcon from '@mui/icons-material/Link';
import LinkOffIcon from '@mui/icons-material/LinkOff';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { InfoMark } from '../server/InfoMark';
import type { PairTable, PathState } from './pairTables';

export interface PairTableViewProps {
  table: PairTable;
  showStatus?: boolean;
  checked?: boolean[];
  onCheck?: (row: number, checked: boolean) => void;
}

function StatusCell({ status }: { status: PathState }) {
  const theme = useTheme();
  const colour = status === 'ALIVE' ? theme.palette.success.main : status === 'DEAD' ? theme.palette.error.main : theme.palette.info.main;
  const icon = status === 'ALIVE' ? <LinkIcon fontSize="small" /> : status === 'DEAD' ? <LinkOffIcon fontSize="small" /> : <HelpOutlineIcon fontSize="small" />;
  return (
    <Box className="pathStatus" sx={{ display: 'flex', alignItems: 'center', gap: 0.5, px: 1, borderRadius: 1, bgcolor: alpha(colour, 0.3) }}>
      {icon}
      {status}
    </Box>
  );
}

function ServerName({ name }: { name: string }) {
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 0.5, fontWeight: 'bold' }}>
      <DnsIcon fontSize="small" />
      {name}
    </Box>
  );
}

export function PairTableView({ table, showStatus = true, checked, onCheck }: PairTableViewProps) {
  const widths = showStatus
    ? { local: { xs: 8, md: 6 }, arrow: { xs: 2, md: 1 }, remote: { xs: 8, md: 6 }, priority: { xs: 0, md: 4 }, type: { xs: 0, md: 3 }, status: { xs: 6, md: 4 } }
    : { local: { xs: 11, md: 7 }, arrow: { xs: 2, md: 2 }, remote: { xs: 11, md: 7 }, priority: { xs: 0, md: 5 }, type: { xs: 0, md: 3 }, status: { xs: 0, md: 0 } };
  const hideNarrow = { display: { xs: 'none', md: 'block' } };
  const row = (cells: ReactNode, key: string, className: string, selectBox?: ReactNode) => (
    <Box key={key} className={className} sx={{ display: 'flex', alignItems: 'center', py: 0.5, borderTop: 1, borderColor: 'divider' }}>
      {onCheck && <Box sx={{ width: 48 }}>{selectBox}</Box>}
      <Grid container columns={24} spacing={1} sx={{ flexGrow: 1, alignItems: 'center' }}>{cells}</Grid>
    </Box>
  );
  return (
    <Paper variant="outlined" className="pairTable" data-local={table.localServer} data-remote={table.remoteServer} sx={{ mb: 2, px: 1 }}>
      {row(
        <>
          <Grid size={widths.local}><ServerName name={table.localServer} /></Grid>
          <Grid size={widths.arrow} />
          <Grid size={widths.remote}><ServerName name={table.remoteServer} /></Grid>
          <Grid size={widths.priority} sx={hideNarrow}><Message id="Priority" elementId="pairTablePriority" /><InfoMark textKey="PriorityInfo" /></Grid>
          <Grid size={widths.type} sx={hideNarrow}><Message id="Type" elementId="pairTableType" /><InfoMark textKey="TypeInfo" /></Grid>
          {showStatus && <Grid size={widths.status}><Message id="Status" elementId="pairTableStatus" /><InfoMark textKey="StatusInfo" /></Grid>}
        </>,
        'header',
        'pairTableHeader',
      )}
      {table.paths.map((path, index) => row(
        <>
          <Grid size={widths.local} className="localIp">{path.localIPAddress}</Grid>
          <Grid size={widths.arrow}><CompareArrowsIcon fontSize="small" /></Grid>
          <Grid size={widths.remote} className="remoteIp">{path.remoteIPAddress}</Grid>
          <Grid size={widths.priority} sx={hideNarrow} className="priority">{path.priority}</Grid>
          <Grid size={widths.type} sx={hideNarrow} className="type">{path.type}</Grid>
          {showStatus && <Grid size={widths.status}><StatusCell status={path.status} /></Grid>}
        </>,
        `${path.localIPAddress}-${path.remoteIPAddress}-${path.priority}`,
        'pathRow',
        <Checkbox
          size="small"
          className="pathCheckbox"
          checked={checked?.[index] ?? false}
          onChange={(event) => onCheck?.(index, event.target.checked)}
          slotProps={{ input: { 'aria-label': `${table.localServer} ${path.localIPAddress} ${table.remoteServer} ${path.remoteIPAddress}` } }}
        />,
      ))}
    </Paper>
  );
}
