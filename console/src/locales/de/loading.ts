// Loading the console's own parts: catalogs and pages fetched on first use.
const loading: Record<string, string> = {
  FetchCatalogFailed: 'Die Texte Ihrer Sprache konnten nicht geladen werden. Die Konsole wird auf Englisch angezeigt.',
  LoadPageFailed: 'Diese Seite konnte nicht geladen werden.',
  LoadDialogFailed: 'Der Dialog konnte nicht geladen werden.',
  LoadPageRetry: 'Erneut versuchen',
};

export default loading;
