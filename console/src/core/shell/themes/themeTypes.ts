// Custom colour themes as kept in browser storage.
export interface CustomThemeRecord {
  primary: string;
  resourceColor?: Record<string, string>;
}

export type CustomThemes = Record<string, CustomThemeRecord>;

export const BUILT_IN_THEME_NAMES = ['light', 'dark', 'tritanopia', 'protanopiaDeuteranopia'] as const;
export type BuiltInThemeName = (typeof BUILT_IN_THEME_NAMES)[number];
export const DEFAULT_THEME_NAME: BuiltInThemeName = 'light';
