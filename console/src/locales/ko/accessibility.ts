// 리소스 그리드에서 화면 낭독기가 읽는 이름과 건너뛰기 링크.
const accessibility: Record<string, string> = {
  ResourceGridLabel: '리소스 계층 트리',
  SkipToResourceGrid: '리소스 계층 트리로 건너뛰기',
  ResourceCellName: '{server}, {tag}, 우선순위 {priority}: {state}',
  EmptyCellName: '{server}, {tag}: 이 서버에 없음',
  ServerHeaderName: '{server}: {status}',
  RowHeaderName: '{label}: {status}',
  ExpandRowNamed: '{label} 펼치기',
  CollapseRowNamed: '{label} 접기',
};

export default accessibility;
