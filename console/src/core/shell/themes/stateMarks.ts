// What the state marks of each place of the console lie on, and the state colours moved (hue kept)
// only as far as 3:1 against all of it. The built-in themes carry the results as fixed values
// (contrast.test.ts checks them); a custom theme gets them computed when it is made.
import type { Theme } from '@mui/material/styles';
import type { StateIconColor } from '../../icons/stateIconStyles';
import { cellBackground } from '../../../views/tree/grid/cellStyles';
import { flatten, GRAPHIC_CONTRAST, overlay, reachContrast } from './contrast';
import { surfaceTheme } from './themes';

export const STATE_COLOURS: StateIconColor[] = ['success', 'warning', 'error', 'info', 'disabled'];

/** The pages and dialogs, the resource grid, the side navigation, and the rows of a page tinted in
 *  a state's colour (a resource's status, a kit panel's replication rows); such rows carry the
 *  class `stateTinted`. */
export type MarkPlace = 'page' | 'grid' | 'navigation' | 'tinted';
export const MARK_PLACES: MarkPlace[] = ['page', 'grid', 'navigation', 'tinted'];

const CELL_STYLES = ['active', 'standBy', 'failed', 'warning', 'unknown'] as const;
/** The state colours kit panels tint their rows with, and how strongly. */
const PANEL_TINTS = ['success', 'warning', 'error', 'info'] as const;
export const PANEL_TINT_OPACITY = 0.3;

/** The theme a place is drawn in: the pages in the theme itself, the grid and navigation on its surface. */
export const placeTheme = (theme: Theme, place: MarkPlace) => (place === 'page' || place === 'tinted' ? theme : surfaceTheme(theme));

/** Every opaque background a state mark of the place can lie on. */
export function markBackgrounds(theme: Theme, place: MarkPlace): string[] {
  const inner = placeTheme(theme, place);
  const pages = [flatten(theme.palette.background.paper, '#FFFFFF'), theme.console.dialogBody];
  if (place === 'page') return pages;
  if (place === 'tinted') {
    // A resource's status row in its cell's tint, and a kit panel's row or box in 30 % of a state colour.
    return pages.flatMap((under) => [
      ...CELL_STYLES.map((style) => flatten(cellBackground(theme, style), under)),
      ...PANEL_TINTS.map((tone) => overlay(under, theme.palette[tone].main, PANEL_TINT_OPACITY)),
    ]);
  }
  if (place === 'grid') {
    // The table, its sticky header, and every state cell (the roll-up's tints are among them) on either.
    const table = theme.console.tableBackground;
    const header = flatten(inner.palette.background.default, table);
    return [table, header, ...CELL_STYLES.flatMap((style) => [table, header].map((under) => flatten(cellBackground(inner, style), under)))];
  }
  // A navigation entry as it is, hovered, focused, selected, and selected while hovered or focused.
  const nav = theme.console.navigationBackground;
  const { action, primary } = inner.palette;
  return [
    nav,
    flatten(action.hover, nav),
    flatten(action.focus, nav),
    overlay(nav, primary.main, action.selectedOpacity),
    overlay(nav, primary.main, action.selectedOpacity + action.hoverOpacity),
    overlay(nav, primary.main, action.selectedOpacity + action.focusOpacity),
  ];
}

/** The colour a state mark is given before any move: the palette's, or the drawing mode's disabled grey. */
export function baseColour(theme: Theme, place: MarkPlace, colour: StateIconColor): string {
  const palette = placeTheme(theme, place).palette;
  return colour === 'disabled' ? palette.action.disabled : palette[colour].main;
}

/** Each state colour of the place, moved only as far as 3:1 against every background there. */
export function markColours(theme: Theme, place: MarkPlace): Record<StateIconColor, string> {
  const backgrounds = markBackgrounds(theme, place);
  return Object.fromEntries(STATE_COLOURS.map((colour) =>
    [colour, reachContrast(baseColour(theme, place, colour), backgrounds, GRAPHIC_CONTRAST)])) as Record<StateIconColor, string>;
}
