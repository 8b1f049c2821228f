// SAP MaxDB キットの日本語テキスト。
const sapdb: Record<string, string> = {
  SapdbRequiredMessage: '保護する SAP MaxDB データベースのプログラムディレクトリ、インスタンス、データベースユーザー、XUSER キーを入力してください。',
  SapdbOptionMessage: 'リソースタグとスイッチバックタイプを確認してください。',
  SapdbConfirmMessage: 'この設定で SAP MaxDB リソースを作成しますか？',
  SapdbProgramDir: 'プログラムディレクトリ',
  SapdbInstance: 'インスタンス',
  SapdbDbUser: 'データベースユーザー',
  SapdbXuserKey: 'XUSER キー',
  SapdbNoInstanceChoices: 'このプログラムディレクトリに SAP MaxDB インスタンスが見つかりません。',
  SapdbConfiguration: 'SAP MaxDB の構成',
  SapdbTipsProgramDir: 'SAP MaxDB の独立プログラムディレクトリです (例: /sapdb/programs)。フィールドを離れるとインスタンスを読み込みます。',
  SapdbTipsInstance: 'リソースが起動、停止、監視するデータベースインスタンスです。',
  SapdbTipsDbUser: 'リソースがインスタンスを管理するためのデータベースユーザーです。',
  SapdbTipsXuserKey: 'データベースユーザーのログオン情報を保持する XUSER キーです。',
  SapdbTipsResourceTag: 'クラスター内での SAP MaxDB リソースの名前です。',
  SapdbTipsResourceTagExtend: 'ターゲットサーバー上での SAP MaxDB リソースの名前です。',
};

export default sapdb;
