// 한국어: 속성 편집 및 우선순위 변경 대화 상자.
const editProperties: Record<string, string> = {
  SelectServerAndResourceToEdit: '서버 및 리소스 선택',
  EditPropertiesSelectInfo: '속성을 편집할 서버와 리소스를 선택하십시오.',
  EditPropertiesInfo: '속성은 선택한 서버의 리소스에서 변경됩니다.',
  EditPropertiesServer: '서버',
  EditPropertiesServerInfo: '속성을 변경할 서버입니다.',
  EditPropertiesResource: '리소스',
  EditPropertiesResourceInfo: '속성을 변경할 리소스입니다.',
  NoValidEditableResource: '이 서버에는 속성을 편집할 수 있는 리소스가 없습니다.',
  SelectedServer: '서버: {server}',
  SelectedResource: '리소스: {resource}',
  SelectedARK: '복구 키트: {recovery_kit}',
  EnterProperties: '속성의 새 값을 입력하십시오.',
  NoEditableProperties: '이 리소스에는 편집할 수 있는 속성이 없습니다.',
  PropertyUpdateInprogress: '속성을 업데이트하는 중...',
  EditPropertiesFailedInfo: '{server}의 {resource} 속성을 업데이트하지 못했습니다.',
  EditPropertiesSuccessInfo: '{server}의 {resource} 속성을 업데이트했습니다.',
  ValuesAfterChange: '변경 후 값',
  EditAnotherResourceProperty: '다른 리소스 편집',
  ReorderPropertiesPropertyValidationMessage: '1에서 999 사이의 우선순위를 입력하십시오.',
  ReorderPropertiesPropertiesConflictMessage: '이 우선순위는 다른 서버에서 사용 중입니다.',
  ReorderPropertiesInProgressInfo: '우선순위를 변경하는 중...',
  ReorderPropertiesSuccessInfo: '{tag}의 우선순위를 변경했습니다.',
  ReorderPropertiesFailedInfo: '{tag}의 우선순위를 변경하지 못했습니다.',
};

export default editProperties;
