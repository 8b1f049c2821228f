// Oracle プラガブルデータベースキットの日本語テキスト。
const pdb: Record<string, string> = {
  Pdb_CreateMessage: '保護するコンテナーデータベースとそのプラガブルデータベースを選択してください。',
  Pdb_SID: 'コンテナーデータベースの SID',
  Pdb_Tips_SID: 'プラガブルデータベースを持つ、保護済みの Oracle データベースの SID です。',
  Pdb_NoSidChoices: 'このサーバーに保護済みの Oracle コンテナーデータベースがありません。',
  Pdb_PDB: 'プラガブルデータベース',
  Pdb_Tips_PDB: 'リソースがオープン、クローズ、監視するプラガブルデータベースです。',
  Pdb_NoPdbChoices: 'コンテナーデータベースにプラガブルデータベースがありません。',
  Pdb_CreateOptionMessage: 'Oracle プラガブルデータベースリソースの設定を入力してください。',
  Pdb_Tips_ResourceTag: 'クラスター内での Oracle プラガブルデータベースリソースの名前です。',
  Pdb_ConfirmMessage: 'この設定で Oracle プラガブルデータベースリソースを作成しますか?',
  Pdb_Tips_PdbResourceTagExtend: 'ターゲットサーバー上のプラガブルデータベースリソースのタグです。テンプレートサーバーと同じです。',
  Pdb_Configuration: 'Oracle プラガブルデータベースの構成',
  Pdb_CDB_Abbreviation: 'CDB',
  Pdb_CDB_AbbreviationInfo: 'プラガブルデータベースを持つコンテナーデータベースです。',
  Pdb_PDB_Abbreviation: 'PDB',
  Pdb_PDB_AbbreviationInfo: 'リソースが保護するプラガブルデータベースです。',
  Pdb_EnterProperties: 'リソースのプロパティを編集します。',
  Pdb_PDB_Multi: 'プラガブルデータベース',
  Pdb_Tips_PDB_Multi: 'プラガブルデータベースを 1 つ以上選択してください。',
  Pdb_NoPdbChoice: '選択できるプラガブルデータベースがありません。',
  Pdb_WarningCannotEditPdb: 'プラガブルデータベースは、このサーバーでリソースが稼働中の場合にのみ編集できます。',
};

export default pdb;
