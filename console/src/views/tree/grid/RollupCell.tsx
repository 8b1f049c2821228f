// The grid's corner: the verdict over every hierarchy.
import Box from '@mui/material/Box';
import TableCell from '@mui/material/TableCell';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { messageKey } from '../../../core/i18n/messageKey';
import type { RollupStatus } from '../model/types';
import { capitalised, rollupBackground } from './cellStyles';
import { treeStatusIcon } from './statusIcons';

export const ROLLUP_KEYS: Record<RollupStatus, string> = {
  normal: messageKey('RollupStatusNormal'),
  degraded: messageKey('RollupStatusDegraded'),
  warning: messageKey('RollupStatusWarning'),
  failed: messageKey('RollupStatusFailed'),
  unknown: messageKey('RollupStatusUnknown'),
  empty: messageKey('RollupStatusEmpty'),
};

export function RollupCell({ status, tabIndex }: { status: RollupStatus; tabIndex: number }) {
  return (
    <TableCell
      id="rollupCell"
      role="columnheader"
      aria-colindex={1}
      tabIndex={tabIndex}
      data-status={status}
      sx={{ minWidth: 224, height: 60, py: 0.5, zIndex: 3, left: 0, bgcolor: 'background.paper', backgroundImage: (theme) => { const bg = rollupBackground(theme, status); return bg ? `linear-gradient(${bg}, ${bg})` : 'none'; } }}
    >
      <Typography variant="subtitle2" sx={{ fontWeight: 600 }}>
        <Message id="ResourceHierarchiesTitle" />
      </Typography>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 0.5, fontSize: 14 }}>
        {treeStatusIcon(status)}
        <span id="rollupStatus" data-key={`RollupStatus${capitalised(status)}`}>
          <Message id="RollupStatus" /> <Message id={ROLLUP_KEYS[status]} />
        </span>
      </Box>
    </TableCell>
  );
}
