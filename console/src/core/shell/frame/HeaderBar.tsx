// The header bar above the navigation: menu button on narrow screens, logo and title, menus.
import AppBar from '@mui/material/AppBar';
import Box from '@mui/material/Box';
import IconButton from '@mui/material/IconButton';
import Toolbar from '@mui/material/Toolbar';
import Typography from '@mui/material/Typography';
import MenuIcon from '@mui/icons-material/Menu';
import { Link as RouterLink } from 'react-router-dom';
import { Message } from '../../i18n/Message';
import { useMessageText } from '../../i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { Logo } from '../Logo';
import { drawerOpenSelector } from '../uiSelectors';
import { setDrawerOpen } from '../uiSlice';
import { AccountMenu } from './AccountMenu';
import { HelpMenu } from './HelpMenu';
import { SettingsDrawer } from './SettingsDrawer';

export function HeaderBar({ wide }: { wide: boolean }) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const drawerOpen = useAppSelector(drawerOpenSelector);
  return (
    <AppBar
      id="headerBar"
      position="fixed"
      color="inherit"
      elevation={1}
      sx={{ zIndex: (theme) => theme.zIndex.drawer + 1 }}
    >
      <Toolbar>
        {!wide && (
          <IconButton
            id="navigationMenuButton"
            edge="start"
            color="inherit"
            aria-label={msg('ToggleNavigation')}
            onClick={() => dispatch(setDrawerOpen(!drawerOpen))}
            sx={{ mr: 1 }}
          >
            <MenuIcon />
          </IconButton>
        )}
        <Box
          id="homeLink"
          component={RouterLink}
          to="/resource/tree"
          sx={{ display: 'flex', alignItems: 'center', gap: 2, color: 'inherit', textDecoration: 'none', flexGrow: 1, minWidth: 0 }}
        >
          {wide && <Logo />}
          <Typography variant="h6" noWrap component="div" id="consoleTitle">
            <Message id={wide ? 'ProductName' : 'ProductNameShort'} />
          </Typography>
        </Box>
        <HelpMenu />
        <SettingsDrawer />
        <AccountMenu />
      </Toolbar>
    </AppBar>
  );
}
