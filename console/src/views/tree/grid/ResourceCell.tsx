// One resource on one server: its state as colour, icon and (on hover or by the kit's choice) text,
// and its priority in the corner. Plain elements styled by the table (bodyStyles); redrawn only
// when its item or its place in the tab order changes. Screen readers read server, tag, priority
// and state as the cell's name, which ends with what the cell shows, in the order it is written
// (the priority first, though drawn in the corner), so a name spoken by voice control matches it.
import isEqual from 'lodash/isEqual';
import { memo } from 'react';
import { useMessageText } from '../../../core/i18n/useMessageText';
import type { ResourceItem } from '../model/types';
import { resourceCellDisplay } from './resourceCellDisplay';
import { useStatusText } from './useStatusText';

export interface GridCellPlace {
  /** Column from 1, the first column included. */
  col: number;
  tabIndex: number;
}

export const ResourceCell = memo(function ResourceCell({ item, col, tabIndex }: { item: ResourceItem } & GridCellPlace) {
  const msg = useMessageText();
  const display = resourceCellDisplay(item);
  const text = useStatusText(display.text);
  return (
    <td
      className="resourceCell"
      role="gridcell"
      aria-colindex={col}
      aria-label={msg('ResourceCellName', { server: item.server, tag: item.tag, state: text, priority: item.priority })}
      tabIndex={tabIndex}
      data-cell-kind="resource-status"
      data-server={item.server}
      data-tag={item.tag}
      data-state={item.status ?? ''}
      data-style={display.style}
      data-both={display.showBoth}
    >
      <div className="cellPriority">{item.priority}</div>
      {/* Parts the text of the priority from the state's, as a reader of the cell's words sees them. */}
      {' '}
      <div className="cellBody">
        {display.icon}
        <span className="cellText">{text}</span>
      </div>
    </td>
  );
}, (before, after) => before.col === after.col && before.tabIndex === after.tabIndex && isEqual(before.item, after.item));

/** A server column that does not hold the row's resource. */
export function EmptyCell({ server, tag, col, tabIndex }: { server: string; tag: string } & GridCellPlace) {
  const msg = useMessageText();
  return (
    <td
      className="emptyCell"
      role="gridcell"
      aria-colindex={col}
      aria-label={msg('EmptyCellName', { server, tag })}
      tabIndex={tabIndex}
    />
  );
}
