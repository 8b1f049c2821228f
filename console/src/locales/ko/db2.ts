// IBM Db2 키트의 한국어 텍스트.
const db2: Record<string, string> = {
  Db2_CreateMessage: '보호할 IBM Db2 인스턴스를 선택하십시오.',
  Db2_CreateOptionMessage: '리소스 태그와 스위치백 유형을 확인하십시오.',
  Db2_ConfirmMessage: '이 설정으로 IBM Db2 리소스를 생성하시겠습니까?',
  Db2_Instance: '인스턴스',
  Db2_No_Instance_Choices: '이 서버에서 IBM Db2 인스턴스를 찾을 수 없습니다.',
  Db2_Instance_Home_Directory: '인스턴스 홈 디렉터리',
  Db2_Version: '버전',
  Db2_Instance_Type: '인스턴스 유형',
  Db2_Install_path: '설치 경로',
  Db2_Tips_Instance: '리소스가 데이터베이스를 보호하는 Db2 인스턴스입니다.',
  Db2_Tips_Instance_Uneditable: '템플릿 리소스의 인스턴스로, 확장할 때는 변경할 수 없습니다.',
  Db2_Tips_ResourceTag: '클러스터에서 IBM Db2 리소스의 이름입니다.',
  Db2_Tips_ResourceTagExtend: '대상 서버에서 IBM Db2 리소스의 이름입니다.',
};

export default db2;
