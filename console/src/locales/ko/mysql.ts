// MySQL 키트의 한국어 텍스트.
const mysql: Record<string, string> = {
  MYSQL_CreateMessage: '보호할 MySQL 인스턴스의 my.cnf 파일이 있는 디렉터리와 MySQL 프로그램 디렉터리를 입력하십시오.',
  MYSQL_CreateOptionMessage: '리소스 태그와 스위치백 유형을 확인하십시오.',
  MYSQL_ConfirmMessage: '이 설정으로 MySQL 리소스를 생성하시겠습니까?',
  MYSQL_MyCnfLocation: 'my.cnf 위치',
  MYSQL_MyCnfLocationExtend: 'my.cnf 위치',
  MYSQL_ExeDir: 'MySQL 실행 파일 위치',
  MYSQL_InstanceNumber: '인스턴스 번호',
  MYSQL_Tips_MyCnfLocation: 'my.cnf가 있는 디렉터리입니다(예: /etc). Enter 키를 누르거나 필드를 벗어나면 인스턴스를 읽습니다.',
  MYSQL_Tips_MyCnfLocationExtend: '템플릿 서버에서 가져온 my.cnf 디렉터리로, 여기서는 변경할 수 없습니다.',
  MYSQL_Tips_ExeDir: 'mysqld, mysqladmin, mysqld_safe가 있는 디렉터리입니다.',
  MYSQL_Tips_InstanceNumber: '인스턴스를 설명하는 my.cnf의 [mysqldN] 그룹입니다.',
  MYSQL_Tips_ResourceTag: '클러스터에서 MySQL 리소스의 이름입니다.',
};

export default mysql;
