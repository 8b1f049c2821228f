// A row's first cell: indentation by depth, the collapse toggle, the row status and its label.
// Plain elements styled by the table (bodyStyles). It heads its row for screen readers, which
// read the label with the row's status; the toggle is left out of the tab order, the grid's keys
// expand and collapse instead.
import Tooltip from '@mui/material/Tooltip';
import ChevronLeftIcon from '@mui/icons-material/ChevronLeft';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { MAX_LABEL, shortLabel } from '../model/sortRows';
import type { RowStatus } from '../model/types';
import { ROLLUP_KEYS } from './RollupCell';
import { treeStatusIcon } from './statusIcons';

export interface FirstCellProps {
  tag: string;
  label: string;
  status: RowStatus;
  depth: number;
  hasChildren: boolean;
  collapsed: boolean;
  onToggle: () => void;
  tabIndex: number;
}

const INDENT_PX = 16;

export function FirstCell({ tag, label, status, depth, hasChildren, collapsed, onToggle, tabIndex }: FirstCellProps) {
  const msg = useMessageText();
  const text = <span className="rowLabel">{shortLabel(label)}</span>;
  return (
    <td
      className="firstCell"
      role="rowheader"
      aria-colindex={1}
      aria-label={msg('RowHeaderName', { label, status: msg(ROLLUP_KEYS[status]) })}
      tabIndex={tabIndex}
      data-cell-kind="global-resource-status"
      data-tag={tag}
      data-status={status}
    >
      <div className="firstCellBody" style={{ paddingLeft: INDENT_PX * depth }}>
        {hasChildren ? (
          <button
            type="button"
            className="rowToggle"
            tabIndex={-1}
            aria-label={msg(collapsed ? 'ExpandRowNamed' : 'CollapseRowNamed', { label })}
            aria-expanded={!collapsed}
            onClick={onToggle}
          >
            {collapsed ? <ChevronLeftIcon fontSize="small" /> : <ExpandMoreIcon fontSize="small" />}
          </button>
        ) : (
          <span className="rowToggleSpace" />
        )}
        {treeStatusIcon(status)}
        {/* Only a shortened label needs the tooltip with the whole one. */}
        {label.length > MAX_LABEL ? <Tooltip title={label}>{text}</Tooltip> : text}
      </div>
    </td>
  );
}
