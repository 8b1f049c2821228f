// Loading the console's own parts: catalogs and pages fetched on first use.
const loading: Record<string, string> = {
  FetchCatalogFailed: 'The texts of your language could not be loaded. The console is shown in English.',
  LoadPageFailed: 'This page could not be loaded.',
  LoadDialogFailed: 'The dialog could not be loaded.',
  LoadPageRetry: 'Try again',
};

export default loading;
