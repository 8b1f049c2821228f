// The built-in colour themes and custom themes made from browser storage.
import { createTheme, type Theme } from '@mui/material/styles';
import type { StateIconColor } from '../../icons/stateIconStyles';
import { GRAPHIC_CONTRAST, isDark, overlay, reachContrast, TEXT_CONTRAST } from './contrast';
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

// The resource cells' state backgrounds: the state colour at this opacity over the grid.
export const STATE_OPACITY = 0.3;
const WHITE = '#FFFFFF';
// The framework's colour of disabled things, which standby and unknown icons use.
const disabledOn = (dark: boolean) => (dark ? 'rgba(255, 255, 255, 0.3)' : 'rgba(0, 0, 0, 0.26)');

type StateColours = Pick<ThemeSpec, 'success' | 'secondary' | 'error' | 'warning' | 'info'>;

/** Every background a state icon of the grid can lie on: the grid, its header and each state cell. */
export function gridBackgrounds(colours: StateColours, table: string, header: string): string[] {
  const states = [colours.success, colours.secondary, colours.error, colours.warning, colours.info];
  return [table, header, ...states.flatMap((colour) => [overlay(table, colour, STATE_OPACITY), overlay(header, colour, STATE_OPACITY)])];
}

/** The state colours, each moved (keeping its hue) only as far as 3:1 against the backgrounds needs. */
function iconColours(colours: StateColours, backgrounds: string[]): StateIconColours {
  const base: StateIconColours = {
    success: colours.success, warning: colours.warning, error: colours.error, info: colours.info,
    disabled: disabledOn(isDark(backgrounds[0])),
  };
  return Object.fromEntries(Object.entries(base).map(([name, colour]) =>
    [name, reachContrast(colour, backgrounds, GRAPHIC_CONTRAST)])) as StateIconColours;
}

/**
 * Texts show as the catalogs write them; the primary colour, where it is text (text and outlined
 * buttons, a focused field's label), is moved as far as 4.5:1 against the page and dialogs needs.
 */
function components(primary: string, surfaces: string[]) {
  const primaryText = reachContrast(primary, surfaces, TEXT_CONTRAST);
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
  const page = spec.pageBackground ?? WHITE;
  // In a light theme with a dark grid the grid is drawn as a dark surface, its header included.
  const gridHeader = spec.mode === 'light' && isDark(spec.navigation) ? spec.navigation : page;
  return createTheme({
    components: components(spec.primary, [page, spec.dialogBody]),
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
      stateIcon: {
        page: iconColours(spec, [page, spec.dialogBody]),
        grid: iconColours(spec, gridBackgrounds(spec, spec.navigation, gridHeader)),
      },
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
  if (spec.mode === 'light' && isDark(spec.navigation)) {
    SURFACE_THEMES.set(theme.console, buildTheme({ ...spec, mode: 'dark', pageBackground: spec.navigation, dialogBody: spec.navigation }));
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
  const colours = {
    success: palette.success.main, secondary: palette.secondary.main, error: palette.error.main, warning: palette.warning.main, info: palette.info.main,
  };
  return createTheme({
    components: components(record.primary, [palette.background.paper]),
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
      stateIcon: {
        page: iconColours(colours, [palette.background.paper]),
        grid: iconColours(colours, gridBackgrounds(colours, palette.grey[100], palette.background.paper)),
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
