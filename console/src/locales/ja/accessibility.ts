// リソースグリッドでスクリーンリーダーが読み上げる名前と、スキップリンク。
const accessibility: Record<string, string> = {
  ResourceGridLabel: 'リソース階層ツリー',
  SkipToResourceGrid: 'リソース階層ツリーへ移動',
  ResourceCellName: '{server}、{tag}、優先順位 {priority}: {state}',
  EmptyCellName: '{server}、{tag}: このサーバーにはありません',
  ServerHeaderName: '{server}: {status}',
  RowHeaderName: '{label}: {status}',
  ExpandRowNamed: '{label} を展開',
  CollapseRowNamed: '{label} を折りたたむ',
};

export default accessibility;
