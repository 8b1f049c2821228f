// A status value on a 30 % tint of its colour, with an icon, so the state is told by more than colour.
import Box from '@mui/material/Box';
import { alpha, useTheme } from '@mui/material/styles';
import type { ReactNode } from 'react';

export type TintColour = 'success' | 'warning' | 'error' | 'info' | 'grey';

export function TintedStatus({ colour, icon, id, className, children }: {
  colour: TintColour; icon: ReactNode; id?: string; className?: string; children: ReactNode;
}) {
  const { palette } = useTheme();
  const main = colour === 'grey' ? palette.grey[500] : palette[colour].main;
  return (
    <Box id={id} className={className} data-colour={colour}
      sx={{ display: 'inline-flex', alignItems: 'center', gap: 0.5, px: 1, py: 0.25, borderRadius: 1, bgcolor: alpha(main, 0.3) }}>
      {icon}
      <span>{children}</span>
    </Box>
  );
}

/** The tint of a kit status style. */
export function styleColour(style: string): TintColour {
  switch (style) {
    case 'active': return 'success';
    case 'warning': return 'warning';
    case 'failed': case 'illegal': return 'error';
    case 'standBy': return 'grey';
    default: return 'info';
  }
}
