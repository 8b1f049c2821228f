// Account button: the user's name and the way out.
import Divider from '@mui/material/Divider';
import IconButton from '@mui/material/IconButton';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import Tooltip from '@mui/material/Tooltip';
import AccountCircleIcon from '@mui/icons-material/AccountCircle';
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { userNameSelector } from '../../auth/userSelectors';
import { Message } from '../../i18n/Message';
import { useMessageText } from '../../i18n/useMessageText';
import { useAppSelector } from '../../store/hooks';

export function AccountMenu() {
  const msg = useMessageText();
  const navigate = useNavigate();
  const username = useAppSelector(userNameSelector);
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  return (
    <>
      <Tooltip title={msg('Account')}>
        <IconButton id="accountButton" color="inherit" aria-label={msg('Account')} onClick={(e) => setAnchor(e.currentTarget)}>
          <AccountCircleIcon />
        </IconButton>
      </Tooltip>
      <Menu id="accountMenu" anchorEl={anchor} open={anchor !== null} onClose={() => setAnchor(null)}>
        <MenuItem id="accountUserName" disabled sx={{ '&.Mui-disabled': { opacity: 1 } }}>{username}</MenuItem>
        <Divider />
        <MenuItem
          id="signOutMenuItem"
          onClick={() => {
            setAnchor(null);
            navigate('/signout');
          }}
        >
          <Message id="SignOut" />
        </MenuItem>
      </Menu>
    </>
  );
}
