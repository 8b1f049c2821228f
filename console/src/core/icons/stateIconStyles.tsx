// The one style sheet that sizes and colours every state icon, kept apart from the icons' drawings
// so that the page's first script, which draws none, does not carry them.
import GlobalStyles from '@mui/material/GlobalStyles';
import type { Theme } from '@mui/material/styles';

export type StateIconColor = 'success' | 'warning' | 'error' | 'info' | 'disabled';

function stateIconStyles(theme: Theme) {
  const { page, grid } = theme.console.stateIcon;
  const coloured = (scope: string, colours: Record<string, string>) => Object.fromEntries(
    Object.entries(colours).map(([name, value]) => [`${scope}.stateIcon[data-color="${name}"]`, { color: value }]));
  return {
    '.stateIcon': {
      display: 'inline-block', flexShrink: 0, width: '1em', height: '1em', fontSize: '1.25rem',
      fill: 'currentColor', userSelect: 'none',
    },
    '.stateIcon[data-size="medium"]': { fontSize: '1.5rem' },
    // Each colour stands out 3:1 against what it lies on: the pages and dialogs, or the grid's cells.
    ...coloured('', page),
    ...coloured('#resourceTree ', grid),
  } as const;
}

/** The colours of every state icon, for the current theme; rendered once under the theme. */
export function StateIconStyles() {
  return <GlobalStyles styles={stateIconStyles} />;
}
