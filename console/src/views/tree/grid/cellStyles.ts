// Shared looks of the grid's cells: sizes, the hover ring and the state backgrounds.
import { alpha, type Theme } from '@mui/material/styles';
import type { KitStatusStyle } from '../../../operations/kitform/types';
import type { RollupStatus } from '../model/types';

export const HOVER_RING = {
  '&:hover': { opacity: 0.8, boxShadow: 'inset 0 0 0 2px rgb(33 117 193)' },
};

export const STATE_OPACITY = 0.3;

export function cellBackground(theme: Theme, style: KitStatusStyle): string {
  const palette = theme.palette;
  const color = {
    active: palette.success.main,
    standBy: palette.secondary.main,
    failed: palette.error.main,
    warning: palette.warning.main,
    illegal: palette.info.main,
    unknown: palette.info.main,
  }[style];
  return alpha(color, STATE_OPACITY);
}

export function rollupBackground(theme: Theme, status: RollupStatus): string | undefined {
  const palette = theme.palette;
  switch (status) {
    case 'normal': return alpha(palette.success.main, STATE_OPACITY);
    case 'degraded':
    case 'warning': return alpha(palette.warning.main, STATE_OPACITY);
    case 'failed': return alpha(palette.error.main, STATE_OPACITY);
    case 'unknown': return alpha(palette.info.main, STATE_OPACITY);
    default: return undefined;
  }
}

export function capitalised(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}
