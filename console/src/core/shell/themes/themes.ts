// The built-in colour themes and custom themes made from browser storage.
import { createTheme, type Theme } from '@mui/material/styles';
import type { BuiltInThemeName, CustomThemeRecord, CustomThemes } from './themeTypes';

export interface ResourceColors {
  active: string;
  standBy: string;
  failed: string;
  warning: string;
  illegal: string;
  unknown: string;
  [status: string]: string;
}

export interface ConsoleColors {
  navigationBackground: string;
  tableBackground: string;
  dialogHeader: string;
  dialogBody: string;
  tableBorder: string;
  logoLetters: 'dark' | 'white';
  resourceColor: ResourceColors;
}

declare module '@mui/material/styles' {
  interface Theme {
    console: ConsoleColors;
  }
  interface ThemeOptions {
    console?: ConsoleColors;
  }
}

interface ThemeSpec {
  mode: 'light' | 'dark';
  primary: string;
  secondary: string;
  success: string;
  warning: string;
  error: string;
  info: string;
  navigation: string;
  dialogHeader: string;
  dialogBody: string;
  tableBorder: string;
  logoLetters: 'dark' | 'white';
  pageBackground?: string;
}

const SPECS: Record<BuiltInThemeName, ThemeSpec> = {
  light: {
    mode: 'light', primary: '#5AAFE1', secondary: '#E0E0E0', success: '#75C25D', warning: '#FFA219', error: '#E57373',
    info: '#5AAFE1', navigation: '#F5F5F5', dialogHeader: '#F5F5F5', dialogBody: '#FFFFFF', tableBorder: '#E0E0E0',
    logoLetters: 'dark',
  },
  dark: {
    mode: 'dark', primary: '#5AAFE1', secondary: '#888888', success: '#63997A', warning: '#D5A439', error: '#E57373',
    info: '#5AAFE1', navigation: '#121212', dialogHeader: '#292929', dialogBody: '#4b4b4b', tableBorder: '#888888',
    logoLetters: 'white', pageBackground: '#292929',
  },
  tritanopia: {
    mode: 'light', primary: '#2AC8D8', secondary: '#888888', success: '#619199', warning: '#FC839C', error: '#E57373',
    info: '#2AC8D8', navigation: '#5A5359', dialogHeader: '#5A5359', dialogBody: '#FFFFFF', tableBorder: '#888888',
    logoLetters: 'dark',
  },
  protanopiaDeuteranopia: {
    mode: 'light', primary: '#5AAFE1', secondary: '#888888', success: '#AD9900', warning: '#ECD976', error: '#C7B214',
    info: '#5AAFE1', navigation: '#5A5359', dialogHeader: '#5A5359', dialogBody: '#FFFFFF', tableBorder: '#888888',
    logoLetters: 'dark',
  },
};

const resourceColorsOf = (spec: Pick<ThemeSpec, 'success' | 'secondary' | 'error' | 'warning' | 'info'>): ResourceColors => ({
  active: spec.success,
  standBy: spec.secondary,
  failed: spec.error,
  warning: spec.warning,
  illegal: spec.info,
  unknown: spec.info,
});

// Texts show as the catalogs write them.
const components = { MuiButton: { styleOverrides: { root: { textTransform: 'none' as const } } } };

function buildTheme(spec: ThemeSpec): Theme {
  return createTheme({
    components,
    palette: {
      mode: spec.mode,
      primary: { main: spec.primary },
      secondary: { main: spec.secondary },
      success: { main: spec.success },
      warning: { main: spec.warning },
      error: { main: spec.error },
      info: { main: spec.info },
      ...(spec.pageBackground ? { background: { default: spec.pageBackground, paper: spec.pageBackground } } : {}),
    },
    console: {
      navigationBackground: spec.navigation,
      tableBackground: spec.navigation,
      dialogHeader: spec.dialogHeader,
      dialogBody: spec.dialogBody,
      tableBorder: `1px solid ${spec.tableBorder}`,
      logoLetters: spec.logoLetters,
      resourceColor: resourceColorsOf(spec),
    },
  });
}

export const builtInThemes: Record<BuiltInThemeName, Theme> = {
  light: buildTheme(SPECS.light),
  dark: buildTheme(SPECS.dark),
  tritanopia: buildTheme(SPECS.tritanopia),
  protanopiaDeuteranopia: buildTheme(SPECS.protanopiaDeuteranopia),
};

/** The framework's default theme with the record's primary colour and resource colours. */
export function customTheme(record: CustomThemeRecord): Theme {
  const base = createTheme();
  const palette = base.palette;
  return createTheme({
    components,
    palette: { primary: { main: record.primary } },
    console: {
      navigationBackground: palette.grey[100],
      tableBackground: palette.grey[100],
      dialogHeader: palette.grey[100],
      dialogBody: palette.background.paper,
      tableBorder: `1px solid ${palette.grey[300]}`,
      logoLetters: 'dark',
      resourceColor: {
        ...resourceColorsOf({
          success: palette.success.main, secondary: palette.secondary.main, error: palette.error.main,
          warning: palette.warning.main, info: palette.info.main,
        }),
        ...(record.resourceColor ?? {}),
      },
    },
  });
}

/** Every theme on offer: the built-in ones, then the custom ones under their names. */
export function availableThemes(custom: CustomThemes): Record<string, Theme> {
  const themes: Record<string, Theme> = { ...builtInThemes };
  for (const [name, record] of Object.entries(custom)) {
    if (!(name in themes)) themes[name] = customTheme(record);
  }
  return themes;
}

/** The stored name when it names a known theme, otherwise "light". */
export function themeInForce(name: string | undefined, themes: Record<string, Theme>): string {
  return name && name in themes ? name : 'light';
}
