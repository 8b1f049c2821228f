// The side navigation: an overlay on narrow screens, permanent with a toggle from medium width on.
import Box from '@mui/material/Box';
import Drawer from '@mui/material/Drawer';
import IconButton from '@mui/material/IconButton';
import List from '@mui/material/List';
import ListItemButton from '@mui/material/ListItemButton';
import ListItemText from '@mui/material/ListItemText';
import ListSubheader from '@mui/material/ListSubheader';
import Toolbar from '@mui/material/Toolbar';
import ChevronLeftIcon from '@mui/icons-material/ChevronLeft';
import ChevronRightIcon from '@mui/icons-material/ChevronRight';
import { Link as RouterLink, useLocation } from 'react-router-dom';
import { Message } from '../../i18n/Message';
import { SurfaceTheme } from '../themes/SurfaceTheme';
import { useMessageText } from '../../i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { isQVSOLO } from '../../store/qv/qvSelectors';
import { drawerOpenSelector } from '../uiSelectors';
import { setDrawerOpen } from '../uiSlice';
import { isSelected, navigationGroups } from './navigationEntries';
import { SignInStatusMark } from './SignInStatusMark';

export const NAVIGATION_OPEN_WIDTH = 240;
export const NAVIGATION_CLOSED_WIDTH = 30;

function NavigationList({ onNavigate }: { onNavigate?: () => void }) {
  const { pathname } = useLocation();
  const solo = useAppSelector(isQVSOLO);
  return (
    <List id="sideNavigation" component="nav" dense>
      {navigationGroups.map((group, index) => (
        // A group of links under its heading (the list is a nav of links, so no list items).
        <Box
          key={group.headingKey ?? `group-${index}`}
          role={group.headingKey ? 'group' : undefined}
          aria-labelledby={group.headingKey ? `navHeading${group.headingKey}` : undefined}
        >
          {group.headingKey && (
            <ListSubheader component="div" sx={{ bgcolor: 'transparent' }}>
              <Message id={group.headingKey} elementId={`navHeading${group.headingKey}`} />
            </ListSubheader>
          )}
          {group.entries
            .filter((entry) => !(entry.clusterOnly && solo))
            .map((entry) => (
              <ListItemButton
                key={entry.target}
                id={entry.id}
                component={RouterLink}
                to={entry.target}
                selected={isSelected(pathname, entry.target)}
                onClick={onNavigate}
                sx={{ pl: group.headingKey ? 4 : 2 }}
              >
                <ListItemText primary={<Message id={entry.labelKey} elementId={`${entry.id}Text`} />} />
                {entry.signInMark && <SignInStatusMark />}
              </ListItemButton>
            ))}
        </Box>
      ))}
    </List>
  );
}

export interface SideNavigationProps {
  wide: boolean;
  /** The open flag has been set for the current width; before that the overlay never opens. */
  overlayReady?: boolean;
}

export function SideNavigation({ wide, overlayReady = true }: SideNavigationProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const open = useAppSelector(drawerOpenSelector);
  const paperSx = {
    bgcolor: (theme: { console: { navigationBackground: string } }) => theme.console.navigationBackground,
    backgroundImage: 'none',
  };

  if (!wide) {
    return (
      <SurfaceTheme>
        <Drawer
          variant="temporary"
          open={overlayReady && open}
          onClose={() => dispatch(setDrawerOpen(false))}
          ModalProps={{ keepMounted: true }}
          slotProps={{ paper: { sx: { width: NAVIGATION_OPEN_WIDTH, ...paperSx } } }}
        >
          <Toolbar />
          <NavigationList onNavigate={() => dispatch(setDrawerOpen(false))} />
        </Drawer>
      </SurfaceTheme>
    );
  }

  const width = open ? NAVIGATION_OPEN_WIDTH : NAVIGATION_CLOSED_WIDTH;
  return (
    <>
      <SurfaceTheme>
        <Drawer
          variant="permanent"
          sx={{ width, flexShrink: 0, transition: 'width 150ms' }}
          slotProps={{ paper: { sx: { width, overflowX: 'hidden', transition: 'width 150ms', ...paperSx } } }}
        >
          <Toolbar />
          <Box sx={{ visibility: open ? 'visible' : 'hidden' }}>
            <NavigationList />
          </Box>
        </Drawer>
      </SurfaceTheme>
      <IconButton
        id="navigationToggle"
        aria-label={msg('ToggleNavigation')}
        onClick={() => dispatch(setDrawerOpen(!open))}
        sx={{
          position: 'fixed',
          top: 75,
          left: width - 20,
          width: 32,
          height: 32,
          borderRadius: '50%',
          bgcolor: 'background.paper',
          border: 1,
          borderColor: 'divider',
          zIndex: (theme) => theme.zIndex.drawer + 2,
          transition: 'left 150ms',
          '&:hover': { bgcolor: 'background.paper' },
        }}
      >
        {open ? <ChevronLeftIcon fontSize="small" /> : <ChevronRightIcon fontSize="small" />}
      </IconButton>
    </>
  );
}
