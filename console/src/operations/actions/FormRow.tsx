// A labelled row of an operation dialog: label in the left third, content on the right.
import Grid from '@mui/material/Grid';
import Typography from '@mui/material/Typography';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';

export function FormRow({ labelKey, children }: { labelKey: string; children: ReactNode }) {
  return (
    <Grid container spacing={1} alignItems="flex-start">
      <Grid size={4}>
        <Typography sx={{ fontWeight: 'bold', pt: 1 }}><Message id={labelKey} elementId={`${labelKey}Label`} /></Typography>
      </Grid>
      <Grid size={8} sx={{ pt: 0.5 }}>{children}</Grid>
    </Grid>
  );
}
