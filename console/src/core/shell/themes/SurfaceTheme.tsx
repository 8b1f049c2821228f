// Draws its children in the theme of a surface of the frame (navigation, grid, dialog header),
// which in a light theme with dark surfaces is that theme in dark mode.
import type { Theme } from '@mui/material/styles';
import ThemeProvider from '@mui/system/ThemeProvider';
import type { ReactNode } from 'react';
import { surfaceTheme } from './themes';

const onSurface = (outer: Theme) => surfaceTheme(outer);

export function SurfaceTheme({ children }: { children: ReactNode }) {
  return <ThemeProvider theme={onSurface}>{children}</ThemeProvider>;
}
