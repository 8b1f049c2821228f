// The one style sheet that sizes and colours every state icon, and colours the framework's icons
// shown in a state colour; kept apart from the icons' drawings so that the page's first script,
// which draws none, does not carry them.
import GlobalStyles from '@mui/material/GlobalStyles';
import type { Theme } from '@mui/material/styles';

export type StateIconColor = 'success' | 'warning' | 'error' | 'info' | 'disabled';

function stateIconStyles(theme: Theme) {
  const { page, grid, navigation, tinted } = theme.console.stateIcon;
  // The console's own state icons, and the framework's icons given a state colour.
  const coloured = (scope: string, colours: Record<string, string>) => Object.fromEntries(
    Object.entries(colours).map(([name, value]) => [
      `${scope}.stateIcon[data-color="${name}"], ${scope}.MuiSvgIcon-root.MuiSvgIcon-color${name[0].toUpperCase()}${name.slice(1)}`,
      { color: value },
    ]));
  return {
    '.stateIcon': {
      display: 'inline-block', flexShrink: 0, width: '1em', height: '1em', fontSize: '1.25rem',
      fill: 'currentColor', userSelect: 'none',
    },
    '.stateIcon[data-size="medium"]': { fontSize: '1.5rem' },
    // Each colour stands out 3:1 against what it lies on: the pages and dialogs, the grid's cells,
    // the navigation's entries, or a page's row tinted in its state's colour.
    ...coloured('', page),
    ...coloured('#resourceTree ', grid),
    ...coloured('#sideNavigation ', navigation),
    ...coloured('.stateTinted ', tinted),
  } as const;
}

/** The colours of every state icon, for the current theme; rendered once under the theme. */
export function StateIconStyles() {
  return <GlobalStyles styles={stateIconStyles} />;
}
