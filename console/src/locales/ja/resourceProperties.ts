// 日本語: リソースのプロパティページ。
const resourceProperties: Record<string, string> = {
  ResourceInfo: 'プロパティを表示する、選択したサーバー上のリソースです。',
  Reason: '理由',
  AppType: 'アプリケーションタイプ',
  ResType: 'リソースタイプ',
  SwitchBackOffIntelligent: 'オフ (インテリジェント)',
  SwitchBackOnAutomatic: 'オン (自動)',
  ResourceIDInfo: 'サーバー上で一意なリソースの識別子です。',
  ResourceStatusInfo: '選択したサーバー上でのリソースの状態です。',
  ReasonInfo: 'リソースが現在の状態になった理由です。',
  AppTypeInfo: 'リソースを保護するリカバリーキットのアプリケーションタイプです。',
  ResTypeInfo: 'リソースを保護するリカバリーキットのリソースタイプです。',
  Equivalencies: 'イクイバレンシー',
  EquivalenciesInfo: 'リソース階層が拡張されているサーバーを、フェイルオーバーの優先順位順に示します。',
  EquivServerInfo: 'リソースを持つサーバーです。',
  EquivPriorityInfo: 'そのサーバーでのフェイルオーバー優先順位です。数値が小さいほど先に引き継ぎます。',
  EquivTagInfo: 'そのサーバー上でのリソースのタグです。',
  Relations: '関係',
  RootResources: 'ルートリソース',
  RootResourcesInfo: 'このリソースが属する階層の最上位のリソースです。',
  ParentResources: '親リソース',
  ParentInfo: 'このリソースに依存するリソースです。',
  ChildResources: '子リソース',
  ChildInfo: 'このリソースが依存するリソースです。',
  ReorderPriority: '優先順位の変更',
};

export default resourceProperties;
