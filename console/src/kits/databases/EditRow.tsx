// One row of an edit form: the label with its tip on the left (3 of 12 columns), the input on the right.
import Grid from '@mui/material/Grid';
import Tooltip from '@mui/material/Tooltip';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';

export function EditRow({ id, labelKey, tipKey, children }: { id: string; labelKey: string; tipKey?: string; children: ReactNode }) {
  const msg = useMessageText();
  return (
    <Grid container spacing={2} alignItems="center" sx={{ my: 1 }}>
      <Grid size={3} component="label" htmlFor={id} sx={{ display: 'flex', alignItems: 'center', gap: 0.5, fontWeight: 'bold' }}>
        <Message id={labelKey} elementId={`${id}Label`} />
        {tipKey && (
          <Tooltip title={msg(tipKey)}>
            <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(tipKey)} />
          </Tooltip>
        )}
      </Grid>
      <Grid size={9}>{children}</Grid>
    </Grid>
  );
}
