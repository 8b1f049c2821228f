// A small information mark whose tooltip explains the text beside it.
import Tooltip from '@mui/material/Tooltip';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { useMessageText } from '../../core/i18n/useMessageText';

export function InfoMark({ textKey }: { textKey: string }) {
  const msg = useMessageText();
  return (
    <Tooltip title={msg(textKey)}>
      <InfoOutlinedIcon color="action" sx={{ fontSize: 16, ml: 0.5, verticalAlign: 'text-bottom' }} aria-label={msg(textKey)} />
    </Tooltip>
  );
}
