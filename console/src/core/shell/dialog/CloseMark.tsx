// The close mark of a dialog's title bar, named in the user's language for screen readers.
import IconButton, { type IconButtonProps } from '@mui/material/IconButton';
import CloseIcon from '@mui/icons-material/Close';
import { useMessageText } from '../../i18n/useMessageText';

export function CloseMark(props: Omit<IconButtonProps, 'children' | 'aria-label'>) {
  const msg = useMessageText();
  return (
    <IconButton {...props} aria-label={msg('Close')}>
      <CloseIcon />
    </IconButton>
  );
}
