// IBM Db2 キットの日本語テキスト。
const db2: Record<string, string> = {
  Db2_CreateMessage: '保護する IBM Db2 インスタンスを選択してください。',
  Db2_CreateOptionMessage: 'リソースタグとスイッチバックタイプを確認してください。',
  Db2_ConfirmMessage: 'この設定で IBM Db2 リソースを作成しますか？',
  Db2_Instance: 'インスタンス',
  Db2_No_Instance_Choices: 'このサーバーに IBM Db2 インスタンスが見つかりません。',
  Db2_Instance_Home_Directory: 'インスタンスのホームディレクトリ',
  Db2_Version: 'バージョン',
  Db2_Instance_Type: 'インスタンスタイプ',
  Db2_Install_path: 'インストールパス',
  Db2_Tips_Instance: 'リソースがデータベースを保護する Db2 インスタンスです。',
  Db2_Tips_Instance_Uneditable: 'テンプレートリソースのインスタンスです。拡張時には変更できません。',
  Db2_Tips_ResourceTag: 'クラスター内での IBM Db2 リソースの名前です。',
  Db2_Tips_ResourceTagExtend: 'ターゲットサーバー上での IBM Db2 リソースの名前です。',
};

export default db2;
