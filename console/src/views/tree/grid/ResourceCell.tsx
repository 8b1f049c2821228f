// One resource on one server: its state as colour, icon and (on hover or by the kit's choice) text,
// and its priority in the corner. Plain elements styled by the table (bodyStyles); redrawn only
// when its item changes.
import isEqual from 'lodash/isEqual';
import { memo } from 'react';
import type { ResourceItem } from '../model/types';
import { resourceCellDisplay } from './resourceCellDisplay';
import { useStatusText } from './useStatusText';

export const ResourceCell = memo(function ResourceCell({ item }: { item: ResourceItem }) {
  const display = resourceCellDisplay(item);
  const text = useStatusText(display.text);
  return (
    <td
      className="resourceCell"
      data-cell-kind="resource-status"
      data-server={item.server}
      data-tag={item.tag}
      data-state={item.status ?? ''}
      data-style={display.style}
      data-both={display.showBoth}
    >
      <div className="cellBody">
        {display.icon}
        <span className="cellText">{text}</span>
      </div>
      <div className="cellPriority">{item.priority}</div>
    </td>
  );
}, (before, after) => isEqual(before.item, after.item));

export function EmptyCell() {
  return <td className="emptyCell" />;
}
