// The looks of the grid's body cells, given once to the whole table. The body has many hundreds of
// cells; plain elements styled from here cost a fraction of a styled component per cell.
import { alpha, darken, lighten, type CSSObject, type Theme } from '@mui/material/styles';
import type { KitStatusStyle } from '../../../operations/kitform/types';
import { flatten, readableOn } from '../../../core/shell/themes/contrast';
import { cellBackground, HOVER_RING } from './cellStyles';

const STYLES: KitStatusStyle[] = ['active', 'standBy', 'failed', 'warning', 'illegal', 'unknown'];

export function bodyStyles(theme: Theme): CSSObject {
  const divider = alpha(theme.palette.divider, 1);
  const { fontFamily, fontWeight, lineHeight, letterSpacing } = theme.typography.body2;
  const cell = {
    fontFamily, fontWeight, lineHeight, letterSpacing,
    color: theme.palette.text.primary,
    borderBottom: `1px solid ${theme.palette.mode === 'light' ? lighten(divider, 0.88) : darken(divider, 0.68)}`,
    borderRight: `1px solid ${theme.palette.divider}`,
    textAlign: 'left',
    verticalAlign: 'inherit',
    height: 40,
    fontSize: 14,
  } as const;
  // A cell's texts stay readable on its state colour (a pale one on a dark grid needs dark text).
  const states = Object.fromEntries(STYLES.map((style) => {
    const background = cellBackground(theme, style);
    const seen = flatten(background, theme.console.tableBackground);
    return [`& td.resourceCell[data-style="${style}"]`, { backgroundColor: background, color: readableOn(seen, theme.palette.text.primary) }];
  }));
  return {
    '& td.resourceCell, & td.emptyCell': { ...cell, minWidth: 200, padding: 0 },
    '& td.resourceCell': { position: 'relative', cursor: 'pointer', ...HOVER_RING },
    ...states,
    '& .cellBody': { display: 'flex', flexDirection: 'row', alignItems: 'center', justifyContent: 'center', gap: '4px', height: '100%' },
    '& .cellText': { display: 'none', fontSize: 14 },
    '& td.resourceCell:hover .cellText': { display: 'inline' },
    '& td.resourceCell[data-both="true"] .cellBody': { flexDirection: 'column' },
    '& td.resourceCell[data-both="true"] .cellText': { display: 'block', fontSize: 13 },
    '& .cellPriority': { position: 'absolute', top: 2, right: 6, fontSize: 12, color: 'inherit' },
    '& td.firstCell': {
      ...cell, minWidth: 224, padding: '0 8px 0 16px', cursor: 'pointer', position: 'sticky', left: 0, zIndex: 1,
      backgroundColor: theme.console.tableBackground, ...HOVER_RING,
    },
    '& .firstCellBody': { display: 'flex', alignItems: 'center', gap: '4px' },
    '& .rowToggle': {
      display: 'inline-flex', alignItems: 'center', justifyContent: 'center', padding: '2px', margin: 0, border: 0,
      borderRadius: '50%', background: 'none', color: theme.palette.action.active, cursor: 'pointer',
      '&:hover': { backgroundColor: theme.palette.action.hover },
      '&:focus-visible': { outline: `2px solid ${theme.palette.primary.main}` },
    },
    '& .rowToggleSpace': { width: 24, flex: 'none' },
  };
}
