// ロードバランサーヘルスチェックキット の日本語テキスト。
const lbhc: Record<string, string> = {
  CommLbhc_CreateMessage: 'ロードバランサーのヘルスチェックに応答デーモンが応答するポートを入力してください。',
  CommLbhc_Port: '応答デーモンのポート',
  CommLbhc_Tips_Port: 'ロードバランサーが確認する 1024 から 65535 までのポート。',
  CommLbhc_Port_ValidationMessage: 'ポート番号が無効です (1024 - 65535)',
  CommLbhc_OptionsMessage: '応答メッセージ、リソースタグ、スイッチバックタイプを入力してください。',
  CommLbhc_ReplyMessage: '応答デーモンのメッセージ',
  CommLbhc_Tips_ReplyMessage: '任意。応答デーモンが各ヘルスチェックへの応答として送るテキスト。',
  CommLbhc_Tips_ResourceTag: 'クラスター内でのロードバランサーヘルスチェックリソースの名前。',
  CommLbhc_CreateConfirmMessage: 'この設定でロードバランサーヘルスチェックリソースを作成しますか?',
  CommLbhc_Tips_ResourceTagExtend: 'リソースは、すべてのサーバーでテンプレートリソースのタグを使います。',
  CommLbhc_Configuration: 'ロードバランサーヘルスチェック設定',
  CommLbhc_PortInfo: '応答デーモンがロードバランサーに応答するポート。',
  CommLbhc_ReplyMessageInfo: '応答デーモンが各ヘルスチェックへの応答として送るテキスト。',
  CommLbhc_EnterProperties: '応答デーモンのポートとメッセージを編集してください。',
};

export default lbhc;
