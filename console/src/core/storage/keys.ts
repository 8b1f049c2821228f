// Names of the items the console keeps in browser storage.
export const KEEP_SIGN_IN = 'keepSignIn';
export const CURRENT_THEME_NAME = 'currentThemeName';
export const CUSTOM_THEMES = 'customThemes';
export const AUTO_REFRESH = 'autoRefresh';
export const AUTO_REFRESH_INTERVAL = 'autoRefreshInterval';
export const SYSTEM_ORDER = 'systemOrder';

/** The server list a server last reported, kept for when it cannot be asked. */
export const clusterServersKey = (server: string) => `${server}_clusterServers`;
