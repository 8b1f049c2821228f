// The built-in colour themes and custom themes made from browser storage.
import { createTheme, type Theme } from '@mui/material/styles';
import type { StateIconColor } from '../../icons/stateIconStyles';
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
  /** State icon colours on the pages and dialogs, and inside the resource grid. */
  stateIcon: { page: StateIconColours; grid: StateIconColours };
}

export type StateIconColours = Record<StateIconColor, string>;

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
  /** The primary colour where it is text: on the pages and dialogs, and on the dark surfaces. */
  primaryText: string;
  surfacePrimaryText?: string;
  /** The state icon colours on the pages and dialogs, and inside the grid. */
  stateIcon: { page: StateIconColours; grid: StateIconColours };
  /** Navigation, grid and dialog header are dark in this light theme: they are drawn in dark mode. */
  darkSurfaces?: boolean;
}

// Where a given colour falls short of 4.5:1 as text or 3:1 as a state icon against what it lies on
// (the pages and dialogs; in the grid its header and every state cell), the colours below are the
// same hue moved toward black or white only as far as that needs (contrast.test.ts checks both).

const SPECS: Record<BuiltInThemeName, ThemeSpec> = {
  light: {
    mode: 'light', primary: '#5AAFE1', secondary: '#E0E0E0', success: '#75C25D', warning: '#FFA219', error: '#E57373',
    info: '#5AAFE1', navigation: '#F5F5F5', dialogHeader: '#F5F5F5', dialogBody: '#FFFFFF', tableBorder: '#E0E0E0',
    logoLetters: 'dark', primaryText: '#407DA1',
    stateIcon: {
      page: { success: '#63A44F', warning: '#D08414', error: '#E47272', info: '#509CC9', disabled: '#949494' },
      grid: { success: '#508540', warning: '#A96B10', error: '#B95D5D', info: '#417FA4', disabled: '#787878' },
    },
  },
  dark: {
    mode: 'dark', primary: '#5AAFE1', secondary: '#888888', success: '#63997A', warning: '#D5A439', error: '#E57373',
    info: '#5AAFE1', navigation: '#121212', dialogHeader: '#292929', dialogBody: '#4b4b4b', tableBorder: '#888888',
    logoLetters: 'white', pageBackground: '#292929', primaryText: '#83C2E8',
    stateIcon: {
      page: { success: '#72A286', warning: '#D5A439', error: '#E57777', info: '#5AAFE1', disabled: '#989898' },
      grid: { success: '#79A88D', warning: '#D5A439', error: '#E78080', info: '#5AAFE1', disabled: '#9E9E9E' },
    },
  },
  tritanopia: {
    mode: 'light', primary: '#2AC8D8', secondary: '#888888', success: '#619199', warning: '#FC839C', error: '#E57373',
    info: '#2AC8D8', navigation: '#5A5359', dialogHeader: '#5A5359', dialogBody: '#FFFFFF', tableBorder: '#888888',
    logoLetters: 'dark', primaryText: '#1B828D', surfacePrimaryText: '#6CD9E4', darkSurfaces: true,
    stateIcon: {
      page: { success: '#619199', warning: '#DF738A', error: '#E47272', info: '#22A3B1', disabled: '#949494' },
      grid: { success: '#B7CDD0', warning: '#FDB6C4', error: '#F2BCBC', info: '#6BD9E4', disabled: '#CAC8C9' },
    },
  },
  protanopiaDeuteranopia: {
    mode: 'light', primary: '#5AAFE1', secondary: '#888888', success: '#AD9900', warning: '#ECD976', error: '#C7B214',
    info: '#5AAFE1', navigation: '#5A5359', dialogHeader: '#5A5359', dialogBody: '#FFFFFF', tableBorder: '#888888',
    logoLetters: 'dark', primaryText: '#407DA1', surfacePrimaryText: '#9ED0ED', darkSurfaces: true,
    stateIcon: {
      page: { success: '#A99500', warning: '#A39551', error: '#A79510', info: '#509CC9', disabled: '#949494' },
      grid: { success: '#E3DCA9', warning: '#EDDC80', error: '#E6DD97', info: '#BFE0F3', disabled: '#DCDADB' },
    },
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

// Texts show as the catalogs write them; the primary colour, where it is text (text and outlined
// buttons, a focused field's label), takes its text shade.
function components(primaryText: string) {
  return {
    MuiButton: {
      styleOverrides: {
        root: ({ ownerState }: { ownerState: { color?: string } }) => ({
          textTransform: 'none' as const,
          ...((ownerState.color ?? 'primary') === 'primary'
            ? { '--variant-textColor': primaryText, '--variant-outlinedColor': primaryText } : {}),
        }),
      },
    },
    MuiFormLabel: {
      styleOverrides: { root: { '&.Mui-focused.MuiFormLabel-colorPrimary:not(.Mui-error)': { color: primaryText } } },
    },
  };
}

function buildTheme(spec: ThemeSpec): Theme {
  return createTheme({
    components: components(spec.primaryText),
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
      stateIcon: spec.stateIcon,
    },
  });
}

// Keyed by the console colours, which copies of a theme (as theme providers make) share.
const SURFACE_THEMES = new WeakMap<ConsoleColors, Theme>();

/**
 * The theme for what is drawn on the navigation, the grid or a dialog's header: in a light theme
 * whose such surface is dark, the same colours in dark mode on that surface, so texts turn light.
 */
export function surfaceTheme(outer: Theme): Theme {
  return SURFACE_THEMES.get(outer.console) ?? outer;
}

function builtIn(spec: ThemeSpec): Theme {
  const theme = buildTheme(spec);
  if (spec.darkSurfaces) {
    SURFACE_THEMES.set(theme.console, buildTheme({
      ...spec, mode: 'dark', pageBackground: spec.navigation, dialogBody: spec.navigation, primaryText: spec.surfacePrimaryText ?? spec.primaryText,
    }));
  }
  return theme;
}

export const builtInThemes: Record<BuiltInThemeName, Theme> = {
  light: builtIn(SPECS.light),
  dark: builtIn(SPECS.dark),
  tritanopia: builtIn(SPECS.tritanopia),
  protanopiaDeuteranopia: builtIn(SPECS.protanopiaDeuteranopia),
};

/** The framework's default theme with the record's primary colour and resource colours. */
export function customTheme(record: CustomThemeRecord): Theme {
  const base = createTheme();
  const palette = base.palette;
  const icons = {
    success: palette.success.main, warning: palette.warning.main, error: palette.error.main, info: palette.info.main,
    disabled: palette.action.disabled,
  };
  return createTheme({
    components: components(record.primary),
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
      stateIcon: { page: icons, grid: icons },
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
