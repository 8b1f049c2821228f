// One resource on one server: its state as colour, icon and (on hover or by the kit's choice) text,
// and its priority in the corner. Redrawn only when its item changes.
import Box from '@mui/material/Box';
import TableCell from '@mui/material/TableCell';
import isEqual from 'lodash/isEqual';
import { memo } from 'react';
import { Message } from '../../../core/i18n/Message';
import type { ResourceItem } from '../model/types';
import { cellBackground, HOVER_RING } from './cellStyles';
import { resourceCellDisplay } from './resourceCellDisplay';

const CELL_SIZE = { height: 40, minWidth: 200, p: 0, fontSize: 14 };

export const ResourceCell = memo(function ResourceCell({ item }: { item: ResourceItem }) {
  const display = resourceCellDisplay(item);
  const text = <Message id={display.text.id} values={display.text.values} />;
  return (
    <TableCell
      className="resourceCell"
      data-cell-kind="resource-status"
      data-server={item.server}
      data-tag={item.tag}
      data-state={item.status ?? ''}
      data-style={display.style}
      sx={{
        ...CELL_SIZE, position: 'relative', cursor: 'pointer', ...HOVER_RING,
        bgcolor: (theme) => cellBackground(theme, display.style),
        '& .cellText': { display: display.showBoth ? 'block' : 'none' },
        '&:hover .cellText': { display: display.showBoth ? 'block' : 'inline' },
      }}
    >
      <Box sx={{ display: 'flex', flexDirection: display.showBoth ? 'column' : 'row', alignItems: 'center', justifyContent: 'center', gap: 0.5, height: '100%' }}>
        {display.icon}
        <Box component="span" className="cellText" sx={{ fontSize: display.showBoth ? 13 : 14 }}>{text}</Box>
      </Box>
      <Box className="cellPriority" sx={{ position: 'absolute', top: 2, right: 6, fontSize: 12, color: 'text.secondary' }}>
        {item.priority}
      </Box>
    </TableCell>
  );
}, (before, after) => isEqual(before.item, after.item));

export function EmptyCell() {
  return <TableCell sx={CELL_SIZE} />;
}
