// A labelled kit form row: label with its information tip on the left, the input on the right.
import Box from '@mui/material/Box';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';

export interface FieldRowProps {
  labelKey: string;
  labelValues?: Record<string, string>;
  tipKey?: string;
  tipValues?: Record<string, string>;
  id: string;
  children: ReactNode;
}

export function FieldRow({ labelKey, labelValues, tipKey, tipValues, id, children }: FieldRowProps) {
  const msg = useMessageText();
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', sm: '1fr 2fr' }, gap: 1, alignItems: 'center', my: 1 }}>
      <Typography component="label" htmlFor={id} sx={{ fontWeight: 'bold', display: 'flex', alignItems: 'center', gap: 0.5 }}>
        <Message id={labelKey} values={labelValues} elementId={`${id}Label`} />
        {tipKey && (
          <Tooltip title={msg(tipKey, tipValues)}>
            <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(tipKey, tipValues)} />
          </Tooltip>
        )}
      </Typography>
      <Box>{children}</Box>
    </Box>
  );
}

/** A read-only line of a summary; an empty optional value shows "NotSet" (or `emptyKey`) in light italics. */
export function SummaryLine({ labelKey, labelValues, id, value, optional = false, emptyKey = 'NotSet' }: {
  labelKey: string; labelValues?: Record<string, string>; id: string; value: ReactNode; optional?: boolean; emptyKey?: string;
}) {
  const empty = optional && (value === '' || value === undefined);
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: '1fr 2fr', gap: 1, my: 0.5 }}>
      <Typography sx={{ fontWeight: 'bold' }}><Message id={labelKey} values={labelValues} elementId={`${id}Label`} /></Typography>
      {empty ? (
        <Typography id={id} sx={{ fontStyle: 'italic', color: 'text.disabled' }}><Message id={emptyKey} elementId={`${id}${emptyKey}`} /></Typography>
      ) : (
        <Typography id={id} sx={{ wordBreak: 'break-all' }}>{value}</Typography>
      )}
    </Box>
  );
}
