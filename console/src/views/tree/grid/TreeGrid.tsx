// The grid: a sticky header of the roll-up and the server columns, one row per hierarchy.
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableContainer from '@mui/material/TableContainer';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import NotInterestedIcon from '@mui/icons-material/NotInterested';
import type { MouseEvent } from 'react';
import { Message } from '../../../core/i18n/Message';
import type { DisplayNameType } from '../../../core/shell/uiSlice';
import type { GlobalResourceRow, RollupStatus, ServerHeaderItem } from '../model/types';
import { RollupCell } from './RollupCell';
import { ServerHeaderCell } from './ServerHeaderCell';
import { TreeRow } from './TreeRow';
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
  onCellContextMenu: (event: MouseEvent<HTMLElement>) => void;
}

export function TreeGrid({
  headers, serverNames, rows, rollup, hidden, displayNameType, onToggle, onDropServer, onCellContextMenu,
}: TreeGridProps) {
  return (
    <TableContainer
      id="resourceTree"
      onContextMenu={onCellContextMenu}
      sx={{ maxHeight: 'calc(100vh - 170px)', border: (theme) => `1px solid ${theme.console.tableBorder}`, borderRadius: 1 }}
    >
      <Table stickyHeader size="small" sx={{ '& td, & th': { borderRight: (theme) => `1px solid ${theme.palette.divider}` } }}>
        <TableHead>
          <TableRow>
            <RollupCell status={rollup} />
            {headers.map((item) => <ServerHeaderCell key={item.name} item={item} onDropServer={onDropServer} />)}
          </TableRow>
        </TableHead>
        <TableBody>
          {rows.length === 0 ? (
            <TableRow>
              <TableCell id="noResources" colSpan={serverNames.length + 1} sx={{ height: 40 }}>
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                  <NotInterestedIcon fontSize="small" color="disabled" />
                  <Message id="NoResources" />
                </Box>
              </TableCell>
            </TableRow>
          ) : (
            visibleRows(rows, hidden, displayNameType).map(({ source, depth, label, collapsed }) => (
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
            ))
          )}
        </TableBody>
      </Table>
    </TableContainer>
  );
}
