// Contrast of state icons and texts in every built-in theme, against what each lies on. The browser
// checks (axe) cover text on the visited pages but not icons, so a colour change that makes an icon
// fade into its cell is caught here.
import { describe, expect, it } from 'vitest';
import type { Theme } from '@mui/material/styles';
import { statusIconOf, statusStyleOf } from '../../../kits/statusDisplay';
import { bodyStyles } from '../../../views/tree/grid/bodyStyles';
import { cellBackground, rollupBackground } from '../../../views/tree/grid/cellStyles';
import { serverStatusIcon, treeStatusIcon } from '../../../views/tree/grid/statusIcons';
import type { RollupStatus } from '../../../views/tree/model/types';
import type { StateIconColor } from '../../icons/StateIcon';
import { contrast, flatten, GRAPHIC_CONTRAST, isDark, luminance, overlay, reachContrast, TEXT_CONTRAST } from './contrast';
import { customTheme } from './customThemes';
import { baseColour, MARK_PLACES, markBackgrounds, STATE_COLOURS } from './stateMarks';
import { builtInThemes, surfaceTheme } from './themes';
import { BUILT_IN_THEME_NAMES } from './themeTypes';

const RESOURCE_STATES = ['ISP', 'ISU', 'OSF', 'OSU', 'ILLSTATE', 'UNKNOWN'];
const SERVER_STATES = ['Alive', 'Warning', 'Dead', 'Unknown'];
const ROLLUPS: RollupStatus[] = ['normal', 'degraded', 'warning', 'failed', 'unknown'];

const colourOf = (icon: { props: { color: StateIconColor } } | undefined) => icon!.props.color;
const themes = BUILT_IN_THEME_NAMES.map((name) => [name, builtInThemes[name]] as const);

/** The grid's theme and the opaque colour of its surface and its sticky header. */
function grid(theme: Theme) {
  const inner = surfaceTheme(theme);
  const table = theme.console.tableBackground;
  return { inner, table, header: flatten(inner.palette.background.default, table) };
}

describe('contrast arithmetic', () => {
  it.each([
    ['#000000', '#FFFFFF', 21],
    ['#FFFFFF', '#FFFFFF', 1],
    ['#5AAFE1', '#FFFFFF', 2.43],
    ['#767676', '#FFFFFF', 4.54],
  ])('%s on %s is %d:1', (a, b, ratio) => {
    expect(contrast(a, b)).toBeCloseTo(ratio, 2);
  });

  it('blends translucent colours onto their background', () => {
    expect(flatten('rgba(0, 0, 0, 0.5)', '#FFFFFF')).toBe('#808080');
    expect(overlay('#FFFFFF', '#000000', 0.3)).toBe('#B3B3B3');
  });

  it.each([
    ['a pale colour on white turns darker', '#5AAFE1', ['#FFFFFF'], 4.5],
    ['a dark colour on a dark surface turns lighter', '#63997A', ['#4B4B4B', '#292929'], 4.5],
    ['an icon colour on pale cells turns darker', '#FFA219', ['#F8DCB3', '#F5F5F5'], 3],
  ])('%s, keeping its hue, only as far as needed', (_, colour, backgrounds, ratio) => {
    const moved = reachContrast(colour, backgrounds, ratio);
    const worst = Math.min(...backgrounds.map((bg) => contrast(moved, bg)));
    expect(worst).toBeGreaterThanOrEqual(ratio);
    expect(worst).toBeLessThan(ratio + 0.15);
    const hue = (hex: string) => {
      const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
      return Math.atan2(Math.sqrt(3) * (g - b), 2 * r - g - b);
    };
    expect(Math.abs(hue(moved) - hue(colour))).toBeLessThan(0.05);
    expect(isDark(backgrounds[0]) ? luminance(moved) > luminance(colour) : luminance(moved) < luminance(colour)).toBe(true);
  });

  it('leaves a colour that already stands out as it is', () => {
    expect(reachContrast('#000000', ['#FFFFFF'], 4.5)).toBe('#000000');
  });
});

describe.each(themes)('state icons in the %s theme stand out 3:1', (_, theme) => {
  const { inner, table, header } = grid(theme);
  const icons = theme.console.stateIcon.grid;

  it.each(RESOURCE_STATES)('a resource cell in state %s', (state) => {
    const cell = flatten(cellBackground(inner, statusStyleOf(state)), table);
    expect(contrast(icons[colourOf(statusIconOf(state))], cell)).toBeGreaterThanOrEqual(GRAPHIC_CONTRAST);
  });

  it.each(SERVER_STATES)('a server header that is %s', (status) => {
    expect(contrast(icons[colourOf(serverStatusIcon(status))], header)).toBeGreaterThanOrEqual(GRAPHIC_CONTRAST);
  });

  it.each(ROLLUPS)('a %s row and the roll-up of that status', (status) => {
    const colour = icons[colourOf(treeStatusIcon(status))];
    expect(contrast(colour, table)).toBeGreaterThanOrEqual(GRAPHIC_CONTRAST);
    expect(contrast(colour, flatten(rollupBackground(inner, status)!, header))).toBeGreaterThanOrEqual(GRAPHIC_CONTRAST);
  });

  it('every icon colour on the pages and in dialogs', () => {
    for (const colour of Object.values(theme.console.stateIcon.page)) {
      for (const background of [theme.palette.background.paper, theme.console.dialogBody]) {
        expect(contrast(colour, flatten(background, '#FFFFFF'))).toBeGreaterThanOrEqual(GRAPHIC_CONTRAST);
      }
    }
  });
});

describe.each(themes)('texts in the %s theme stand out 4.5:1', (_, theme) => {
  const { inner, table, header } = grid(theme);
  const text = (t: Theme, background: string) => flatten(t.palette.text.primary, background);

  it('the header\'s and the first column\'s texts', () => {
    for (const background of [table, header]) expect(contrast(text(inner, background), background)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
  });

  it.each(RESOURCE_STATES)('the state text and priority of a cell in state %s', (state) => {
    const style = bodyStyles(inner)[`& td.resourceCell[data-style="${statusStyleOf(state)}"]`] as { backgroundColor: string; color: string };
    const background = flatten(style.backgroundColor, table);
    expect(contrast(flatten(style.color, background), background)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
  });

  it('the navigation\'s entries and headings', () => {
    const nav = surfaceTheme(theme);
    const background = theme.console.navigationBackground;
    expect(contrast(text(nav, background), background)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
    expect(contrast(flatten(nav.palette.text.secondary, background), background)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
  });

  it('a dialog\'s title on its header', () => {
    const background = theme.console.dialogHeader;
    expect(contrast(text(surfaceTheme(theme), background), background)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
  });
});

describe.each(themes)('colours changed in the %s theme move only as far as their contrast needs', (_, theme) => {
  const { inner, table, header } = grid(theme);
  const styles = ['active', 'standBy', 'failed', 'warning', 'unknown'] as const;
  const base = (colour: StateIconColor, background: string) => (colour === 'disabled'
    ? (isDark(background) ? 'rgba(255, 255, 255, 0.3)' : 'rgba(0, 0, 0, 0.26)')
    : theme.palette[colour].main);
  const page = [flatten(theme.palette.background.paper, '#FFFFFF'), theme.console.dialogBody];
  const cells = [table, header, ...styles.flatMap((style) => [table, header].map((under) => flatten(cellBackground(inner, style), under)))];

  it.each(['success', 'warning', 'error', 'info', 'disabled'] as StateIconColor[])('the %s icon colour', (colour) => {
    expect(theme.console.stateIcon.grid[colour]).toBe(reachContrast(base(colour, table), cells, GRAPHIC_CONTRAST));
    expect(theme.console.stateIcon.page[colour]).toBe(reachContrast(base(colour, page[0]), page, GRAPHIC_CONTRAST));
  });

  it('the primary colour as text', () => {
    const focusedLabel = (t: Theme) => (t.components?.MuiFormLabel?.styleOverrides?.root as Record<string, { color: string }>)[
      '&.Mui-focused.MuiFormLabel-colorPrimary:not(.Mui-error)'].color;
    expect(focusedLabel(theme)).toBe(reachContrast(theme.palette.primary.main, page, TEXT_CONTRAST));
    // On a dark surface of a light theme, against that surface.
    const surface = inner === theme ? page : [inner.palette.background.paper];
    expect(focusedLabel(inner)).toBe(reachContrast(theme.palette.primary.main, surface, TEXT_CONTRAST));
  });
});

describe.each(themes.filter(([name]) => name === 'tritanopia' || name === 'protanopiaDeuteranopia'))(
  'in the %s theme', () => {
    it('active, standby, failed and warning cells differ by icon shape, not only by hue', () => {
      const shapes = ['ISP', 'OSU', 'OSF', 'ISU'].map((state) => statusIconOf(state).props.name);
      expect(new Set(shapes).size).toBe(4);
    });
  },
);

// Custom themes: the framework's default colours with a primary colour of the user's, pale, dark or
// of a middle shade, which tints a selected navigation entry.
const customThemes = [
  ['custom, pale primary', customTheme({ primary: '#FFEB3B' })],
  ['custom, middle primary', customTheme({ primary: '#006699', resourceColor: { active: '#00FF00' } })],
  ['custom, dark primary', customTheme({ primary: '#1A237E' })],
] as const;
const everyTheme = [...themes, ...customThemes];
const isGrey = (hex: string) => hex.slice(1, 3) === hex.slice(3, 5) && hex.slice(3, 5) === hex.slice(5, 7);

describe.each(everyTheme)('state marks in the %s theme', (_, theme) => {
  const cases = MARK_PLACES.flatMap((place) => STATE_COLOURS.map((colour) => [place, colour] as const));

  it.each(cases)('on the %s, the %s mark stands out 3:1 against everything it lies on', (place, colour) => {
    const shown = theme.console.stateIcon[place][colour];
    for (const background of markBackgrounds(theme, place)) {
      expect(contrast(shown, background), `${shown} on ${background}`).toBeGreaterThanOrEqual(GRAPHIC_CONTRAST);
    }
  });

  it.each(cases)('on the %s, the %s mark keeps its hue and moves no further than needed', (place, colour) => {
    expect(theme.console.stateIcon[place][colour]).toBe(reachContrast(baseColour(theme, place, colour), markBackgrounds(theme, place), GRAPHIC_CONTRAST));
  });

  it('a step not yet open reads grey at 4.5:1 on the dialogs and pages', () => {
    const { disabledText, dialogBody } = theme.console;
    const backgrounds = [dialogBody, flatten(theme.palette.background.paper, '#FFFFFF')];
    for (const background of backgrounds) expect(contrast(disabledText, background)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
    expect(isGrey(disabledText)).toBe(true);
    expect(disabledText).toBe(reachContrast(theme.palette.text.disabled, backgrounds, TEXT_CONTRAST));
    const stepLabel = (theme.components?.MuiStepLabel?.styleOverrides?.label as Record<string, { color: string }>)['&.Mui-disabled'];
    expect(stepLabel.color).toBe(disabledText);
  });
});

describe.each(customThemes)('the %s theme', (_, theme) => {
  it('shows its primary colour as text at 4.5:1 on the page', () => {
    const focusedLabel = (theme.components?.MuiFormLabel?.styleOverrides?.root as Record<string, { color: string }>)[
      '&.Mui-focused.MuiFormLabel-colorPrimary:not(.Mui-error)'].color;
    expect(contrast(focusedLabel, theme.palette.background.paper)).toBeGreaterThanOrEqual(TEXT_CONTRAST);
    expect(focusedLabel).toBe(reachContrast(theme.palette.primary.main, [theme.palette.background.paper], TEXT_CONTRAST));
  });
});
