// Loading the console's own parts: catalogs and pages fetched on first use.
const loading: Record<string, string> = {
  FetchCatalogFailed: 'ご使用の言語のテキストを読み込めませんでした。コンソールを英語で表示します。',
  LoadPageFailed: 'このページを読み込めませんでした。',
  LoadDialogFailed: 'ダイアログを読み込めませんでした。',
  LoadPageRetry: '再試行',
};

export default loading;
