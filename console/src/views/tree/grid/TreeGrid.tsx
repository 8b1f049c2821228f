// The grid: a sticky header of the roll-up and the server columns, one row per hierarchy. Only the
// rows in and near the view are drawn; spacer rows inside the same table stand for the rest, so the
// sticky header and first column and the column widths stay those of one table.
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableContainer from '@mui/material/TableContainer';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import NotInterestedIcon from '@mui/icons-material/NotInterested';
import type { CSSObject, Theme } from '@mui/material/styles';
import { memo, useMemo, useRef, type MouseEvent, type TouchEvent } from 'react';
import { Message } from '../../../core/i18n/Message';
import type { DisplayNameType } from '../../../core/shell/uiSlice';
import { useTouchContextMenu } from '../../menus/contextEvents';
import type { GlobalResourceRow, RollupStatus, ServerHeaderItem } from '../model/types';
import { bodyStyles } from './bodyStyles';
import { RollupCell } from './RollupCell';
import { ServerHeaderCell } from './ServerHeaderCell';
import { TreeRow } from './TreeRow';
import { useRowWindow } from './useRowWindow';
import { visibleRows, type HiddenMap } from './visibleRows';

export interface TreeGridProps {
  headers: ServerHeaderItem[];
  serverNames: string[];
  rows: GlobalResourceRow[];
  rollup: RollupStatus;
  hidden: HiddenMap;
  displayNameType: DisplayNameType;
  onToggle: (row: number, tag: string, collapsed: boolean) => void;
  onDropServer: (dragged: string, target: string) => void;
  /** A right click, or a tap or long press, on the grid. */
  onCellContextMenu: (event: MouseEvent<HTMLElement> | TouchEvent<HTMLElement>) => void;
}

/** Redrawn only when one of its inputs changes, not whenever the page is. */
export const TreeGrid = memo(function TreeGrid({
  headers, serverNames, rows, rollup, hidden, displayNameType, onToggle, onDropServer, onCellContextMenu,
}: TreeGridProps) {
  const bodyRef = useRef<HTMLTableSectionElement>(null);
  const drawn = useMemo(() => visibleRows(rows, hidden, displayNameType), [rows, hidden, displayNameType]);
  const { start, end, rowHeight } = useRowWindow(drawn.length, bodyRef, ':scope > tr.treeRow');
  const touch = useTouchContextMenu(onCellContextMenu);
  const columns = serverNames.length + 1;
  return (
    <TableContainer
      id="resourceTree"
      onContextMenu={onCellContextMenu}
      onTouchStart={touch.onTouchStart}
      onTouchEnd={touch.onTouchEnd}
      sx={{ maxHeight: 'calc(100vh - 170px)', border: (theme) => theme.console.tableBorder, borderRadius: 1, bgcolor: (theme) => theme.console.tableBackground }}
    >
      <Table stickyHeader size="small" sx={tableStyles}>
        <TableHead>
          <TableRow>
            <RollupCell status={rollup} />
            {headers.map((item) => <ServerHeaderCell key={item.name} item={item} onDropServer={onDropServer} />)}
          </TableRow>
        </TableHead>
        <TableBody ref={bodyRef}>
          {rows.length === 0 ? (
            <TableRow>
              <TableCell id="noResources" colSpan={columns} sx={{ height: 40 }}>
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                  <NotInterestedIcon fontSize="small" color="disabled" />
                  <Message id="NoResources" />
                </Box>
              </TableCell>
            </TableRow>
          ) : (<>
            <SpacerRow height={start * rowHeight} columns={columns} />
            {drawn.slice(start, end).map(({ source, depth, label, collapsed }) => (
              <TreeRow
                key={`${source.row}:${source.name}`}
                row={source.row}
                tag={source.name}
                label={label}
                status={source.globalStatus}
                depth={depth}
                hasChildren={source.children.length > 0}
                collapsed={collapsed}
                resources={source.resources}
                serverNames={serverNames}
                onToggle={onToggle}
              />
            ))}
            <SpacerRow height={(drawn.length - end) * rowHeight} columns={columns} />
          </>)}
        </TableBody>
      </Table>
    </TableContainer>
  );
});

const tableStyles = (theme: Theme): CSSObject => ({
  '& th': { borderRight: `1px solid ${theme.palette.divider}`, backgroundColor: theme.console.tableBackground },
  ...bodyStyles(theme),
});

/** Stands for the rows not drawn above or below the window. */
function SpacerRow({ height, columns }: { height: number; columns: number }) {
  if (height <= 0) return null;
  return (
    <tr className="treeSpacer" aria-hidden style={{ height }}>
      <td colSpan={columns} style={{ padding: 0, border: 0 }} />
    </tr>
  );
}
