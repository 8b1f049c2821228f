// 日本語: プロパティの編集と優先順位の変更のダイアログ。
const editProperties: Record<string, string> = {
  SelectServerAndResourceToEdit: 'サーバーとリソースの選択',
  EditPropertiesSelectInfo: 'プロパティを編集するサーバーとリソースを選択してください。',
  EditPropertiesInfo: 'プロパティは選択したサーバーのリソースで変更されます。',
  EditPropertiesServer: 'サーバー',
  EditPropertiesServerInfo: 'プロパティを変更するサーバーです。',
  EditPropertiesResource: 'リソース',
  EditPropertiesResourceInfo: 'プロパティを変更するリソースです。',
  NoValidEditableResource: 'このサーバーにはプロパティを編集できるリソースがありません。',
  SelectedServer: 'サーバー: {server}',
  SelectedResource: 'リソース: {resource}',
  SelectedARK: 'リカバリーキット: {recovery_kit}',
  EnterProperties: 'プロパティの新しい値を入力してください。',
  NoEditableProperties: 'このリソースには編集できるプロパティがありません。',
  PropertyUpdateInprogress: 'プロパティを更新しています...',
  EditPropertiesFailedInfo: '{server} 上の {resource} のプロパティを更新できませんでした。',
  EditPropertiesSuccessInfo: '{server} 上の {resource} のプロパティを更新しました。',
  ValuesAfterChange: '変更後の値',
  EditAnotherResourceProperty: '別のリソースを編集',
  ReorderPropertiesPropertyValidationMessage: '1 から 999 までの優先順位を入力してください。',
  ReorderPropertiesPropertiesConflictMessage: 'この優先順位は別のサーバーで使われています。',
  ReorderPropertiesInProgressInfo: '優先順位を変更しています...',
  ReorderPropertiesSuccessInfo: '{tag} の優先順位を変更しました。',
  ReorderPropertiesFailedInfo: '{tag} の優先順位を変更できませんでした。',
};

export default editProperties;
