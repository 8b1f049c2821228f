// One hierarchy row: its first cell and one cell per server column. Redrawn only when its own
// inputs change by deep comparison.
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
}

function TreeRowView({ row, tag, label, status, depth, hasChildren, collapsed, resources, serverNames, onToggle }: TreeRowProps) {
  return (
    <tr className="treeRow" data-row={row} data-tag={tag} data-depth={depth}>
      <FirstCell
        tag={tag}
        label={label}
        status={status}
        depth={depth}
        hasChildren={hasChildren}
        collapsed={collapsed}
        onToggle={() => onToggle(row, tag, !collapsed)}
      />
      {serverNames.map((server) =>
        resources[server] ? <ResourceCell key={server} item={resources[server]} /> : <EmptyCell key={server} />)}
    </tr>
  );
}

export const TreeRow = memo(TreeRowView, isEqual);
