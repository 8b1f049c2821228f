// Japanese texts of the kits' own status presentations (the key prefix names the kit).
const kitCatalogue: Record<string, string> = {
  KitStatePending: '{value}',
  FS_StatusFull: '容量不足',
  FS_PropertyStatusFull: 'ファイルシステム容量不足',
  NetRaid_StatusSource: 'ソース',
  NetRaid_PropertyStatusSource: 'ミラーソース',
  NetRaid_StatusInSync: 'ターゲット',
  NetRaid_PropertyStatusInSync: 'ミラーターゲット',
  NetRaid_StatusOutOfSync: '非同期',
  NetRaid_PropertyStatusOutOfSync: 'ミラー非同期',
  NetRaid_StatusWaitForSource: '前のソースを待機中',
  NetRaid_PropertyStatusWaitForSource: 'ミラー非同期 (前のソースを待機中)',
  NetRaid_StatusWaitToConnect: '再同期を待機中',
  NetRaid_PropertyStatusWaitToConnect: 'ミラー非同期 (親リソースの起動後に同期)',
  NetRaid_StatusResync: '再同期中',
  NetRaid_PropertyStatusResync: 'ミラー再同期中',
  NetRaid_StatusPaused: '一時停止',
  NetRaid_PropertyStatusPaused: 'ミラー一時停止',
  NetRaid_StatusKModFailure: 'カーネルモジュール障害',
  NetRaid_PropertyStatusKModFailure: '必要なカーネルモジュールのロードに失敗しました',
};

export default kitCatalogue;
