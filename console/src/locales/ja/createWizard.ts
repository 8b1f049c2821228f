// Japanese texts of the create resource hierarchy wizard.
const createWizard: Record<string, string> = {
  SelectServerAndRecoveryKit: 'サーバーとリカバリーキットの選択',
  RequiredSetting: '必須設定',
  InProgress: '処理中...',
  CreateResourceSuccess: 'リソース階層を作成しました。',
  CreateResourceFailed: 'リソース階層の作成に失敗しました。',
  CreateAnotherResource: '別のリソース階層を作成',
  CreateResourceCancelMessage1: 'リソース階層はまだ作成されていません。',
  CreateResourceCancelMessage2: '中止しますか? 入力した値は破棄されます。',
};

export default createWizard;
