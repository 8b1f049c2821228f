// The built-in colour themes and the dark-mode themes of their dark surfaces.
import { createTheme, type Theme } from '@mui/material/styles';
import type { StateIconColor } from '../../icons/stateIconStyles';
import type { BuiltInThemeName } from './themeTypes';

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
  /** State icon colours on the pages and dialogs, inside the resource grid, and in the side navigation. */
  stateIcon: StateIconPlaces;
  /** Text of a step that cannot be taken yet: grey, and still readable on a dialog. */
  disabledText: string;
}

export type StateIconColours = Record<StateIconColor, string>;
export interface StateIconPlaces { page: StateIconColours; grid: StateIconColours; navigation: StateIconColours; tinted: StateIconColours }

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
  /** The state icon colours on the pages and dialogs, inside the grid and in the navigation. */
  stateIcon: StateIconPlaces;
  /** The disabled text colour, where it is a step's label in a dialog. */
  disabledText: string;
  /** Navigation, grid and dialog header are dark in this light theme: they are drawn in dark mode. */
  darkSurfaces?: boolean;
}

// Where a given colour falls short of 4.5:1 as text or 3:1 as a state icon against what it lies on
// (the pages and dialogs; in the grid its header and every state cell; in the navigation an entry
// hovered, focused or selected), the colours below are the same hue moved toward black or white
// only as far as that needs (contrast.test.ts checks both).

const SPECS: Record<BuiltInThemeName, ThemeSpec> = {
  light: {
    mode: 'light', primary: '#5AAFE1', secondary: '#E0E0E0', success: '#75C25D', warning: '#FFA219', error: '#E57373',
    info: '#5AAFE1', navigation: '#F5F5F5', dialogHeader: '#F5F5F5', dialogBody: '#FFFFFF', tableBorder: '#E0E0E0',
    logoLetters: 'dark', disabledText: '#767676', primaryText: '#407DA1',
    stateIcon: {
      page: { success: '#63A44F', warning: '#D08414', error: '#E47272', info: '#509CC9', disabled: '#949494' },
      grid: { success: '#508540', warning: '#A96B10', error: '#B95D5D', info: '#417FA4', disabled: '#787878' },
      navigation: { success: '#528741', warning: '#AB6C10', error: '#BC5E5E', info: '#4280A5', disabled: '#7A7A7A' },
      tinted: { success: '#538B42', warning: '#B06F11', error: '#C16060', info: '#4484AA', disabled: '#758170' },
    },
  },
  dark: {
    mode: 'dark', primary: '#5AAFE1', secondary: '#888888', success: '#63997A', warning: '#D5A439', error: '#E57373',
    info: '#5AAFE1', navigation: '#121212', dialogHeader: '#292929', dialogBody: '#4b4b4b', tableBorder: '#888888',
    logoLetters: 'white', pageBackground: '#292929', disabledText: '#BBBBBB', primaryText: '#83C2E8',
    stateIcon: {
      page: { success: '#72A286', warning: '#D5A439', error: '#E57777', info: '#5AAFE1', disabled: '#989898' },
      grid: { success: '#79A88D', warning: '#D5A439', error: '#E78080', info: '#5AAFE1', disabled: '#9E9E9E' },
      navigation: { success: '#63997A', warning: '#D5A439', error: '#E57373', info: '#5AAFE1', disabled: '#858585' },
      tinted: { success: '#A6C5B3', warning: '#DEB966', error: '#EFADAD', info: '#88C5E9', disabled: '#B8BFBB' },
    },
  },
  tritanopia: {
    mode: 'light', primary: '#2AC8D8', secondary: '#888888', success: '#619199', warning: '#FC839C', error: '#E57373',
    info: '#2AC8D8', navigation: '#5A5359', dialogHeader: '#5A5359', dialogBody: '#FFFFFF', tableBorder: '#888888',
    logoLetters: 'dark', disabledText: '#767676', primaryText: '#1B828D', surfacePrimaryText: '#6CD9E4', darkSurfaces: true,
    stateIcon: {
      page: { success: '#619199', warning: '#DF738A', error: '#E47272', info: '#22A3B1', disabled: '#949494' },
      grid: { success: '#B7CDD0', warning: '#FDB6C4', error: '#F2BCBC', info: '#6BD9E4', disabled: '#CAC8C9' },
      navigation: { success: '#B4CBCE', warning: '#FDB3C2', error: '#F2B9B9', info: '#64D7E2', disabled: '#C8C6C7' },
      tinted: { success: '#58838B', warning: '#BA6173', error: '#BF5F5F', info: '#1C8994', disabled: '#767D7F' },
    },
  },
  protanopiaDeuteranopia: {
    mode: 'light', primary: '#5AAFE1', secondary: '#888888', success: '#AD9900', warning: '#ECD976', error: '#C7B214',
    info: '#5AAFE1', navigation: '#5A5359', dialogHeader: '#5A5359', dialogBody: '#FFFFFF', tableBorder: '#888888',
    logoLetters: 'dark', disabledText: '#767676', primaryText: '#407DA1', surfacePrimaryText: '#9ED0ED', darkSurfaces: true,
    stateIcon: {
      page: { success: '#A99500', warning: '#A39551', error: '#A79510', info: '#509CC9', disabled: '#949494' },
      grid: { success: '#E3DCA9', warning: '#EDDC80', error: '#E6DD97', info: '#BFE0F3', disabled: '#DCDADB' },
      navigation: { success: '#D0C46C', warning: '#ECD976', error: '#D4C44A', info: '#91CAEB', disabled: '#C4C2C4' },
      tinted: { success: '#8D7C00', warning: '#877D43', error: '#8C7D0E', info: '#4383A8', disabled: '#817D64' },
    },
  },
};

export const resourceColorsOf = (spec: Pick<ThemeSpec, 'success' | 'secondary' | 'error' | 'warning' | 'info'>): ResourceColors => ({
  active: spec.success,
  standBy: spec.secondary,
  failed: spec.error,
  warning: spec.warning,
  illegal: spec.info,
  unknown: spec.info,
});

// Texts show as the catalogs write them; the primary colour, where it is text (text and outlined
// buttons, a focused field's label), takes its text shade; a step not yet open reads in a grey
// that keeps 4.5:1.
export function components(primaryText: string, disabledText: string) {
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
    MuiStepLabel: {
      styleOverrides: { label: { '&.Mui-disabled': { color: disabledText } } },
    },
  };
}

function buildTheme(spec: ThemeSpec): Theme {
  return createTheme({
    components: components(spec.primaryText, spec.disabledText),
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
      disabledText: spec.disabledText,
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

/** The stored name when it names a known theme, otherwise "light". */
export function themeInForce(name: string | undefined, themes: Record<string, Theme>): string {
  return name && name in themes ? name : 'light';
}
