// A card of the resource properties page: a title with its information mark, an optional
// action in the title, and the content.
import Card from '@mui/material/Card';
import CardContent from '@mui/material/CardContent';
import CardHeader from '@mui/material/CardHeader';
import type { ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import { InfoMark } from '../../server/InfoMark';

export interface PropertyCardProps {
  id: string;
  titleKey: string;
  info?: string;
  action?: ReactNode;
  children: ReactNode;
}

export function PropertyCard({ id, titleKey, info, action, children }: PropertyCardProps) {
  return (
    <Card id={id} variant="outlined" sx={{ height: '100%' }}>
      <CardHeader
        title={<><Message id={titleKey} elementId={`${id}-title`} />{info && <InfoMark textKey={info} />}</>}
        action={action}
        slotProps={{ title: { variant: 'subtitle1' } }}
      />
      <CardContent sx={{ pt: 0 }}>{children}</CardContent>
    </Card>
  );
}
