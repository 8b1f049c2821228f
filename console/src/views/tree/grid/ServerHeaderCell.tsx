// One server column's header: its status and name; dragged onto another header to reorder.
import Box from '@mui/material/Box';
import TableCell from '@mui/material/TableCell';
import Tooltip from '@mui/material/Tooltip';
import { combine } from '@atlaskit/pragmatic-drag-and-drop/combine';
import { draggable, dropTargetForElements } from '@atlaskit/pragmatic-drag-and-drop/element/adapter';
import { memo, useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { messageKey } from '../../../core/i18n/messageKey';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { uiActions } from '../../../core/shell/uiSlice';
import type { ServerHeaderItem } from '../model/types';
import { HOVER_RING } from './cellStyles';
import { serverStatusIcon } from './statusIcons';

export const DRAG_TYPE = 'ServerStatusCell';
const NAME_TOOLTIP_LENGTH = 18;

const STATUS_KEYS: Record<string, string> = {
  Alive: messageKey('ServerStatusAlive'),
  Warning: messageKey('ServerStatusWarning'),
  Dead: messageKey('ServerStatusDead'),
  Unknown: messageKey('ServerStatusUnknown'),
};

function flash(element: HTMLElement) {
  element.animate?.(
    [{ backgroundColor: 'var(--ds-background-selected, #E9F2FF)' }, { backgroundColor: 'transparent' }],
    { duration: 700, easing: 'cubic-bezier(0.25, 0.1, 0.25, 1.0)', iterations: 1 },
  );
}

export interface ServerHeaderCellProps {
  item: ServerHeaderItem;
  /** Column from 1, the first column included. */
  col: number;
  tabIndex: number;
  onDropServer: (dragged: string, target: string) => void;
}

export const ServerHeaderCell = memo(function ServerHeaderCell({ item, col, tabIndex, onDropServer }: ServerHeaderCellProps) {
  const msg = useMessageText();
  const dispatch = useAppDispatch();
  const anyDragging = useAppSelector((state) => state.ui.isAnyServerDragging);
  const ref = useRef<HTMLTableCellElement>(null);
  const [isOver, setOver] = useState(false);
  const [hovered, setHovered] = useState(false);
  const { name, status } = item;

  useEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    return combine(
      draggable({
        element,
        getInitialData: () => ({ type: DRAG_TYPE, name }),
        onDragStart: () => dispatch(uiActions.setIsAnyServerDragging(true)),
        onDrop: ({ location }) => {
          dispatch(uiActions.setIsAnyServerDragging(false));
          if (location.current.dropTargets.length > 0) flash(element);
        },
      }),
      dropTargetForElements({
        element,
        canDrop: ({ source }) => source.data.type === DRAG_TYPE,
        getData: () => ({ name }),
        onDragEnter: ({ source }) => setOver(source.data.name !== name),
        onDragLeave: () => setOver(false),
        onDrop: ({ source }) => {
          setOver(false);
          onDropServer(String(source.data.name), name);
        },
      }),
    );
  }, [dispatch, name, onDropServer]);

  const icon = serverStatusIcon(status);
  const nameBox = (
    <Box className="serverName" sx={{ overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap', fontWeight: 600 }}>
      {name}
    </Box>
  );
  const outline = isOver ? '4px solid' : anyDragging ? '2px dashed grey' : undefined;
  return (
    <TableCell
      ref={ref}
      className="serverHeader"
      data-cell-kind="server-status"
      data-server={name}
      data-status={status}
      role="columnheader"
      aria-colindex={col}
      aria-label={msg('ServerHeaderName', { server: name, status: msg(STATUS_KEYS[status] ?? 'ServerStatusOther') })}
      tabIndex={tabIndex}
      align="center"
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      sx={{
        height: 60, minWidth: 200, maxWidth: 260, py: 0.5, cursor: 'grab', fontSize: 14, ...HOVER_RING,
        outline, outlineColor: isOver ? 'info.main' : undefined, outlineOffset: -4,
      }}
    >
      <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'center', gap: 0.5, minHeight: 22 }}>
        {icon ?? <Message id="ServerStatusOther" />}
        {icon && hovered && <span className="serverStatusText"><Message id={STATUS_KEYS[status]} /></span>}
      </Box>
      {/* Only a name long enough to be cut needs the tooltip with the whole one. */}
      {name.length > NAME_TOOLTIP_LENGTH ? <Tooltip title={name}>{nameBox}</Tooltip> : nameBox}
    </TableCell>
  );
});
