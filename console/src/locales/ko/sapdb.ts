// SAP MaxDB 키트의 한국어 텍스트.
const sapdb: Record<string, string> = {
  SapdbRequiredMessage: '보호할 SAP MaxDB 데이터베이스의 프로그램 디렉터리, 인스턴스, 데이터베이스 사용자, XUSER 키를 입력하십시오.',
  SapdbOptionMessage: '리소스 태그와 스위치백 유형을 확인하십시오.',
  SapdbConfirmMessage: '이 설정으로 SAP MaxDB 리소스를 생성하시겠습니까?',
  SapdbProgramDir: '프로그램 디렉터리',
  SapdbInstance: '인스턴스',
  SapdbDbUser: '데이터베이스 사용자',
  SapdbXuserKey: 'XUSER 키',
  SapdbNoInstanceChoices: '이 프로그램 디렉터리에서 SAP MaxDB 인스턴스를 찾을 수 없습니다.',
  SapdbConfiguration: 'SAP MaxDB 구성',
  SapdbTipsProgramDir: 'SAP MaxDB의 독립 프로그램 디렉터리입니다(예: /sapdb/programs). 필드를 벗어나면 인스턴스를 불러옵니다.',
  SapdbTipsInstance: '리소스가 시작, 중지, 모니터링하는 데이터베이스 인스턴스입니다.',
  SapdbTipsDbUser: '리소스가 인스턴스를 관리할 때 사용하는 데이터베이스 사용자입니다.',
  SapdbTipsXuserKey: '데이터베이스 사용자의 로그온 정보를 담고 있는 XUSER 키입니다.',
  SapdbTipsResourceTag: '클러스터에서 SAP MaxDB 리소스의 이름입니다.',
  SapdbTipsResourceTagExtend: '대상 서버에서 SAP MaxDB 리소스의 이름입니다.',
};

export default sapdb;
