// Product data shown in the About dialog.
export const CONSOLE_VERSION = '10.2.1';
