// One hierarchy row: its first cell and one cell per server column. Redrawn only when its own
// inputs change by deep comparison. For screen readers a tree grid row: its level, whether it is
// expanded, and its place among its siblings and in the whole grid (only some rows are drawn).
import isEqual from 'lodash/isEqual';
import { memo } from 'react';
import type { ResourceItem, RowStatus } from '../model/types';
import { FirstCell } from './FirstCell';
import { EmptyCell, ResourceCell } from './ResourceCell';

export interface TreeRowProps {
  row: number;
  tag: string;
  label: string;
  status: RowStatus;
  depth: number;
  hasChildren: boolean;
  collapsed: boolean;
  resources: Record<string, ResourceItem>;
  serverNames: string[];
  onToggle: (row: number, tag: string, collapsed: boolean) => void;
  /** Row number in the grid from 1, the header row being 1. */
  rowIndex: number;
  posInSet: number;
  setSize: number;
  /** The column (from 0) that holds the grid's tab stop, when this row does. */
  focusCol?: number;
}

function TreeRowView({
  row, tag, label, status, depth, hasChildren, collapsed, resources, serverNames, onToggle, rowIndex, posInSet, setSize, focusCol,
}: TreeRowProps) {
  const tabIndex = (col: number) => (col === focusCol ? 0 : -1);
  return (
    <tr
      className="treeRow"
      role="row"
      aria-label={label}
      aria-rowindex={rowIndex}
      aria-level={depth + 1}
      aria-posinset={posInSet}
      aria-setsize={setSize}
      aria-expanded={hasChildren ? !collapsed : undefined}
      data-row={row}
      data-tag={tag}
      data-depth={depth}
    >
      <FirstCell
        tag={tag}
        label={label}
        status={status}
        depth={depth}
        hasChildren={hasChildren}
        collapsed={collapsed}
        onToggle={() => onToggle(row, tag, !collapsed)}
        tabIndex={tabIndex(0)}
      />
      {serverNames.map((server, index) => (resources[server]
        ? <ResourceCell key={server} item={resources[server]} col={index + 2} tabIndex={tabIndex(index + 1)} />
        : <EmptyCell key={server} server={server} tag={tag} col={index + 2} tabIndex={tabIndex(index + 1)} />))}
    </tr>
  );
}

export const TreeRow = memo(TreeRowView, isEqual);
