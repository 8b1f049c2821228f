// Namen, die Screenreader im Ressourcenraster vorlesen, und der Sprunglink dorthin.
const accessibility: Record<string, string> = {
  ResourceGridLabel: 'Ressourcenhierarchiebaum',
  SkipToResourceGrid: 'Zum Ressourcenhierarchiebaum springen',
  ResourceCellName: '{server}, {tag}, Priorität {priority}: {state}',
  EmptyCellName: '{server}, {tag}: nicht auf diesem Server',
  ServerHeaderName: '{server}: {status}',
  RowHeaderName: '{label}: {status}',
  ExpandRowNamed: '{label} aufklappen',
  CollapseRowNamed: '{label} zuklappen',
};

export default accessibility;
