// 한국어: 리소스 속성 페이지.
const resourceProperties: Record<string, string> = {
  ResourceInfo: '속성을 표시할, 선택한 서버의 리소스입니다.',
  Reason: '이유',
  AppType: '애플리케이션 유형',
  ResType: '리소스 유형',
  SwitchBackOffIntelligent: '끄기 (인텔리전트)',
  SwitchBackOnAutomatic: '켜기 (자동)',
  ResourceIDInfo: '서버에서 고유한 리소스 식별자입니다.',
  ResourceStatusInfo: '선택한 서버에서의 리소스 상태입니다.',
  ReasonInfo: '리소스가 현재 상태가 된 이유입니다.',
  AppTypeInfo: '리소스를 보호하는 복구 키트의 애플리케이션 유형입니다.',
  ResTypeInfo: '리소스를 보호하는 복구 키트의 리소스 유형입니다.',
  Equivalencies: '이퀴밸런시',
  EquivalenciesInfo: '리소스 계층이 확장된 서버를 페일오버 우선순위 순으로 보여 줍니다.',
  EquivServerInfo: '리소스를 가진 서버입니다.',
  EquivPriorityInfo: '해당 서버의 페일오버 우선순위입니다. 숫자가 작을수록 먼저 인계합니다.',
  EquivTagInfo: '해당 서버에서의 리소스 태그입니다.',
  Relations: '관계',
  RootResources: '루트 리소스',
  RootResourcesInfo: '이 리소스가 속한 계층의 최상위 리소스입니다.',
  ParentResources: '상위 리소스',
  ParentInfo: '이 리소스에 의존하는 리소스입니다.',
  ChildResources: '하위 리소스',
  ChildInfo: '이 리소스가 의존하는 리소스입니다.',
  ReorderPriority: '우선순위 변경',
};

export default resourceProperties;
