// A row's first cell: indentation by depth, the collapse toggle, the row status and its label.
import Box from '@mui/material/Box';
import IconButton from '@mui/material/IconButton';
import TableCell from '@mui/material/TableCell';
import Tooltip from '@mui/material/Tooltip';
import ChevronLeftIcon from '@mui/icons-material/ChevronLeft';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { MAX_LABEL, shortLabel } from '../model/sortRows';
import type { RowStatus } from '../model/types';
import { HOVER_RING } from './cellStyles';
import { treeStatusIcon } from './statusIcons';

export interface FirstCellProps {
  tag: string;
  label: string;
  status: RowStatus;
  depth: number;
  hasChildren: boolean;
  collapsed: boolean;
  onToggle: () => void;
}

export function FirstCell({ tag, label, status, depth, hasChildren, collapsed, onToggle }: FirstCellProps) {
  const msg = useMessageText();
  return (
    <TableCell
      className="firstCell"
      data-cell-kind="global-resource-status"
      data-tag={tag}
      data-status={status}
      sx={{
        height: 40, minWidth: 224, py: 0, pr: 1, fontSize: 14, cursor: 'pointer', position: 'sticky', left: 0, zIndex: 1,
        bgcolor: 'background.paper', ...HOVER_RING,
      }}
    >
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 0.5, pl: 2 * depth }}>
        {hasChildren ? (
          <IconButton
            size="small"
            className="rowToggle"
            aria-label={msg(collapsed ? 'ExpandRow' : 'CollapseRow')}
            aria-expanded={!collapsed}
            onClick={onToggle}
            sx={{ p: 0.25 }}
          >
            {collapsed ? <ChevronLeftIcon fontSize="small" /> : <ExpandMoreIcon fontSize="small" />}
          </IconButton>
        ) : (
          <Box sx={{ width: 24 }} />
        )}
        {treeStatusIcon(status)}
        <Tooltip title={label.length > MAX_LABEL ? label : ''}>
          <span className="rowLabel">{shortLabel(label)}</span>
        </Tooltip>
      </Box>
    </TableCell>
  );
}
