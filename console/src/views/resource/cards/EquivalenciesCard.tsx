// "Equivalencies": the servers holding the resource, by priority; administrators reorder them
// from the mark in the title.
import IconButton from '@mui/material/IconButton';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import Tooltip from '@mui/material/Tooltip';
import SettingsIcon from '@mui/icons-material/Settings';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { InfoMark } from '../../server/InfoMark';
import type { EquivalencyRow } from '../propertyRecord';
import { PropertyCard } from './PropertyCard';

export interface EquivalenciesCardProps {
  rows: EquivalencyRow[];
  /** Given when the user may reorder the priorities. */
  onReorder?: () => void;
}

export function EquivalenciesCard({ rows, onReorder }: EquivalenciesCardProps) {
  const msg = useMessageText();
  const mark = onReorder && rows.length > 0 ? (
    <Tooltip title={msg('ReorderPriority')}>
      <IconButton id="reorderPrioritiesMark" size="small" aria-label={msg('ReorderPriority')} onClick={onReorder}>
        <SettingsIcon fontSize="small" />
      </IconButton>
    </Tooltip>
  ) : undefined;
  return (
    <PropertyCard id="equivalenciesCard" titleKey="Equivalencies" info="EquivalenciesInfo" action={mark}>
      <Table size="small">
        <TableHead>
          <TableRow>
            <TableCell><Message id="Server" elementId="equivHeaderServer" /><InfoMark textKey="EquivServerInfo" /></TableCell>
            <TableCell><Message id="Priority" elementId="equivHeaderPriority" /><InfoMark textKey="EquivPriorityInfo" /></TableCell>
            <TableCell><Message id="Tag" elementId="equivHeaderTag" /><InfoMark textKey="EquivTagInfo" /></TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {rows.map((row) => (
            <TableRow key={row.server} className="equivalencyRow" data-server={row.server} data-priority={row.priority} data-tag={row.tag}>
              <TableCell>{row.server}</TableCell>
              <TableCell className="equivalencyPriority">{row.priority}</TableCell>
              <TableCell>{row.tag}</TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </PropertyCard>
  );
}
