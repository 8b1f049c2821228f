// One menu entry: identifier, message key, enabled state and, when disabled, an optional help mark.
import Box from '@mui/material/Box';
import MenuItem from '@mui/material/MenuItem';
import Tooltip from '@mui/material/Tooltip';
import HelpOutlineIcon from '@mui/icons-material/HelpOutline';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';

export interface MenuEntryProps {
  id: string;
  label: string;
  disabled?: boolean;
  onClick: () => void;
  /** Message key of the help shown beside the entry while it is disabled. */
  disabledHelp?: string;
  /** Given by the menu to its first enabled entry, which takes the focus when the menu opens. */
  autoFocus?: boolean;
  tabIndex?: number;
}

export function MenuEntry({ id, label, disabled = false, onClick, disabledHelp, autoFocus, tabIndex }: MenuEntryProps) {
  const msg = useMessageText();
  const item = (
    <MenuItem id={id} dense disabled={disabled} onClick={onClick} autoFocus={autoFocus} tabIndex={tabIndex} sx={{ flexGrow: 1 }}>
      <Message id={label} />
    </MenuItem>
  );
  if (!disabled || !disabledHelp) return item;
  return (
    <Box sx={{ display: 'flex', alignItems: 'center' }}>
      {item}
      <Tooltip title={msg(disabledHelp)}>
        <HelpOutlineIcon id={`${id}Help`} fontSize="small" color="action" sx={{ mx: 1 }} />
      </Tooltip>
    </Box>
  );
}
