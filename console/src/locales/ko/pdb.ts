// Oracle 플러그인 데이터베이스 키트의 한국어 텍스트.
const pdb: Record<string, string> = {
  Pdb_CreateMessage: '보호할 컨테이너 데이터베이스와 그 플러그인 데이터베이스를 선택하십시오.',
  Pdb_SID: '컨테이너 데이터베이스 SID',
  Pdb_Tips_SID: '플러그인 데이터베이스를 가진, 보호 중인 Oracle 데이터베이스의 SID입니다.',
  Pdb_NoSidChoices: '이 서버에 보호 중인 Oracle 컨테이너 데이터베이스가 없습니다.',
  Pdb_PDB: '플러그인 데이터베이스',
  Pdb_Tips_PDB: '리소스가 열고, 닫고, 감시하는 플러그인 데이터베이스입니다.',
  Pdb_NoPdbChoices: '컨테이너 데이터베이스에 플러그인 데이터베이스가 없습니다.',
  Pdb_CreateOptionMessage: 'Oracle 플러그인 데이터베이스 리소스의 설정을 입력하십시오.',
  Pdb_Tips_ResourceTag: '클러스터에서 Oracle 플러그인 데이터베이스 리소스의 이름입니다.',
  Pdb_ConfirmMessage: '이 설정으로 Oracle 플러그인 데이터베이스 리소스를 만드시겠습니까?',
  Pdb_Tips_PdbResourceTagExtend: '대상 서버에 있는 플러그인 데이터베이스 리소스의 태그입니다. 템플릿 서버와 같습니다.',
  Pdb_Configuration: 'Oracle 플러그인 데이터베이스 구성',
  Pdb_CDB_Abbreviation: 'CDB',
  Pdb_CDB_AbbreviationInfo: '플러그인 데이터베이스를 가진 컨테이너 데이터베이스입니다.',
  Pdb_PDB_Abbreviation: 'PDB',
  Pdb_PDB_AbbreviationInfo: '리소스가 보호하는 플러그인 데이터베이스입니다.',
  Pdb_EnterProperties: '리소스의 속성을 편집합니다.',
  Pdb_PDB_Multi: '플러그인 데이터베이스',
  Pdb_Tips_PDB_Multi: '플러그인 데이터베이스를 하나 이상 선택하십시오.',
  Pdb_NoPdbChoice: '선택할 수 있는 플러그인 데이터베이스가 없습니다.',
  Pdb_WarningCannotEditPdb: '플러그인 데이터베이스는 이 서버에서 리소스가 서비스 중일 때만 편집할 수 있습니다.',
};

export default pdb;
