// The grid: a sticky header of the roll-up and the server columns, one row per hierarchy. Only the
// rows in and near the view are drawn; spacer rows inside the same table stand for the rest, so the
// sticky header and first column and the column widths stay those of one table.
// For the keyboard and screen readers it is a tree grid with one tab stop (useGridFocus).
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableContainer from '@mui/material/TableContainer';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import NotInterestedIcon from '@mui/icons-material/NotInterested';
import type { CSSObject, Theme } from '@mui/material/styles';
import {
  forwardRef, memo, useCallback, useImperativeHandle, useMemo, useRef, type MouseEvent, type TouchEvent,
} from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import type { DisplayNameType } from '../../../core/shell/uiSlice';
import { useTouchContextMenu } from '../../menus/contextEvents';
import type { GlobalResourceRow, RollupStatus, ServerHeaderItem } from '../model/types';
import { bodyStyles } from './bodyStyles';
import { RollupCell } from './RollupCell';
import { ServerHeaderCell } from './ServerHeaderCell';
import { SkipToGridLink } from './SkipToGridLink';
import { TreeRow } from './TreeRow';
import { useGridFocus } from './useGridFocus';
import { useRowWindow } from './useRowWindow';
import { rowKey, visibleRows, type HiddenMap } from './visibleRows';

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
  /** Enter, Shift+F10 or the context menu key on a cell. */
  onCellMenu: (cell: HTMLElement) => void;
}

export interface TreeGridHandle {
  /** Focuses the cell that last had focus or opened a menu. */
  focusActiveCell: () => void;
}

/** Redrawn only when one of its inputs changes, not whenever the page is. */
export const TreeGrid = memo(forwardRef<TreeGridHandle, TreeGridProps>(function TreeGrid({
  headers, serverNames, rows, rollup, hidden, displayNameType, onToggle, onDropServer, onCellContextMenu, onCellMenu,
}, ref) {
  const msg = useMessageText();
  const containerRef = useRef<HTMLDivElement>(null);
  const bodyRef = useRef<HTMLTableSectionElement>(null);
  const drawn = useMemo(() => visibleRows(rows, hidden, displayNameType), [rows, hidden, displayNameType]);
  const { start, end, rowHeight } = useRowWindow(drawn.length, bodyRef, ':scope > tr.treeRow');
  const columns = serverNames.length + 1;
  const focus = useGridFocus({ drawn, columns, start, end, rowHeight, containerRef, bodyRef, onToggle, onCellMenu });
  const { follow, focusActiveCell } = focus;
  useImperativeHandle(ref, () => ({ focusActiveCell }), [focusActiveCell]);
  // A cell that opens a menu is where the focus returns when the menu or its dialog closes.
  const openContextMenu = useCallback((event: MouseEvent<HTMLElement> | TouchEvent<HTMLElement>) => {
    follow(event);
    onCellContextMenu(event);
  }, [follow, onCellContextMenu]);
  const touch = useTouchContextMenu(openContextMenu);
  const headerTab = (col: number) => (col === focus.headerTabCol ? 0 : -1);
  return (<>
    <SkipToGridLink onSkip={focusActiveCell} />
    <TableContainer
      id="resourceTree"
      ref={containerRef}
      onContextMenu={openContextMenu}
      onTouchStart={touch.onTouchStart}
      onTouchEnd={touch.onTouchEnd}
      sx={{ maxHeight: 'calc(100vh - 170px)', border: (theme) => theme.console.tableBorder, borderRadius: 1, bgcolor: (theme) => theme.console.tableBackground }}
    >
      <Table
        stickyHeader
        size="small"
        sx={tableStyles}
        role="treegrid"
        aria-label={msg('ResourceGridLabel')}
        aria-rowcount={Math.max(drawn.length, 1) + 1}
        aria-colcount={columns}
        onKeyDown={focus.onKeyDown}
        onFocus={follow}
      >
        <TableHead>
          <TableRow role="row" aria-rowindex={1}>
            <RollupCell status={rollup} tabIndex={headerTab(0)} />
            {headers.map((item, index) => (
              <ServerHeaderCell key={item.name} item={item} col={index + 2} tabIndex={headerTab(index + 1)} onDropServer={onDropServer} />
            ))}
          </TableRow>
        </TableHead>
        <TableBody ref={bodyRef}>
          {rows.length === 0 ? (
            <TableRow role="row" aria-rowindex={2}>
              <TableCell id="noResources" role="gridcell" colSpan={columns} sx={{ height: 40 }}>
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                  <NotInterestedIcon fontSize="small" color="disabled" />
                  <Message id="NoResources" />
                </Box>
              </TableCell>
            </TableRow>
          ) : (<>
            <SpacerRow height={start * rowHeight} columns={columns} />
            {drawn.slice(start, end).map(({ source, depth, label, collapsed, posInSet, setSize }, offset) => (
              <TreeRow
                key={rowKey(source)}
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
                rowIndex={start + offset + 2}
                posInSet={posInSet}
                setSize={setSize}
                focusCol={focus.focusColOf(start + offset)}
              />
            ))}
            <SpacerRow height={(drawn.length - end) * rowHeight} columns={columns} />
          </>)}
        </TableBody>
      </Table>
    </TableContainer>
  </>);
}));

const tableStyles = (theme: Theme): CSSObject => ({
  '& th': { borderRight: `1px solid ${theme.palette.divider}`, backgroundColor: theme.console.tableBackground },
  '& th:focus-visible, & td:focus-visible': { outline: `2px solid ${theme.palette.primary.main}`, outlineOffset: -2 },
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
