// 로드 밸런서 상태 확인 키트의 한국어 텍스트.
const lbhc: Record<string, string> = {
  CommLbhc_CreateMessage: '응답 데몬이 로드 밸런서의 상태 확인에 응답할 포트를 입력하십시오.',
  CommLbhc_Port: '응답 데몬 포트',
  CommLbhc_Tips_Port: '로드 밸런서가 확인하는 1024에서 65535 사이의 포트.',
  CommLbhc_Port_ValidationMessage: '포트 번호가 올바르지 않습니다(1024 - 65535)',
  CommLbhc_OptionsMessage: '응답 메시지, 리소스 태그, 스위치백 유형을 입력하십시오.',
  CommLbhc_ReplyMessage: '응답 데몬 메시지',
  CommLbhc_Tips_ReplyMessage: '선택 사항. 응답 데몬이 각 상태 확인에 대한 응답으로 보내는 텍스트.',
  CommLbhc_Tips_ResourceTag: '클러스터에서 로드 밸런서 상태 확인 리소스의 이름.',
  CommLbhc_CreateConfirmMessage: '이 설정으로 로드 밸런서 상태 확인 리소스를 생성하시겠습니까?',
  CommLbhc_Tips_ResourceTagExtend: '리소스는 모든 서버에서 템플릿 리소스의 태그를 유지합니다.',
  CommLbhc_Configuration: '로드 밸런서 상태 확인 구성',
  CommLbhc_PortInfo: '응답 데몬이 로드 밸런서에 응답하는 포트.',
  CommLbhc_ReplyMessageInfo: '응답 데몬이 각 상태 확인에 대한 응답으로 보내는 텍스트.',
  CommLbhc_EnterProperties: '응답 데몬의 포트와 메시지를 편집하십시오.',
};

export default lbhc;
