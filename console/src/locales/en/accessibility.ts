// Names that screen readers read in the resource grid, and its skip link.
const accessibility: Record<string, string> = {
  ResourceGridLabel: 'Resource hierarchy tree',
  SkipToResourceGrid: 'Skip to the resource hierarchy tree',
  ResourceCellName: '{server}, {tag}, priority {priority}: {state}',
  EmptyCellName: '{server}, {tag}: not on this server',
  ServerHeaderName: '{server}: {status}',
  RowHeaderName: '{label}: {status}',
  ExpandRowNamed: 'Expand {label}',
  CollapseRowNamed: 'Collapse {label}',
};

export default accessibility;
