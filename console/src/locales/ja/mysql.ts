// MySQL キットの日本語テキスト。
const mysql: Record<string, string> = {
  MYSQL_CreateMessage: '保護する MySQL インスタンスの my.cnf ファイルがあるディレクトリと、MySQL プログラムのディレクトリを入力してください。',
  MYSQL_CreateOptionMessage: 'リソースタグとスイッチバックタイプを確認してください。',
  MYSQL_ConfirmMessage: 'この設定で MySQL リソースを作成しますか？',
  MYSQL_MyCnfLocation: 'my.cnf の場所',
  MYSQL_MyCnfLocationExtend: 'my.cnf の場所',
  MYSQL_ExeDir: 'MySQL 実行ファイルの場所',
  MYSQL_InstanceNumber: 'インスタンス番号',
  MYSQL_Tips_MyCnfLocation: 'my.cnf があるディレクトリです (例: /etc)。Enter キーを押すかフィールドを離れるとインスタンスを読み込みます。',
  MYSQL_Tips_MyCnfLocationExtend: 'テンプレートサーバーから引き継いだ my.cnf のディレクトリです。ここでは変更できません。',
  MYSQL_Tips_ExeDir: 'mysqld、mysqladmin、mysqld_safe があるディレクトリです。',
  MYSQL_Tips_InstanceNumber: 'インスタンスを記述する my.cnf の [mysqldN] グループです。',
  MYSQL_Tips_ResourceTag: 'クラスター内での MySQL リソースの名前です。',
};

export default mysql;
