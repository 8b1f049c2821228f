// The frame every signed-in page sits in.
import Box from '@mui/material/Box';
import Toolbar from '@mui/material/Toolbar';
import useMediaQuery from '@mui/material/useMediaQuery';
import { useTheme } from '@mui/material/styles';
import { useEffect, useRef, useState } from 'react';
import { Outlet, useLocation } from 'react-router-dom';
import { ReSignInDialogs } from '../../auth/ReSignInDialogs';
import { initialDisplaySelector } from '../../auth/userSelectors';
import { clearAll } from '../../notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { NotificationArea } from '../notifications/NotificationArea';
import { setDrawerOpen } from '../uiSlice';
import { HeaderBar } from './HeaderBar';
import { ScrollToTopButton } from './ScrollToTopButton';
import { SideNavigation } from './SideNavigation';

export function SignedInFrame() {
  const dispatch = useAppDispatch();
  const theme = useTheme();
  const wide = useMediaQuery(theme.breakpoints.up('md'), { noSsr: true });
  const { pathname } = useLocation();
  const initialDisplay = useAppSelector(initialDisplaySelector);
  // Read at the moment the location changes; a change of the flag alone clears nothing.
  const initialDisplayNow = useRef(initialDisplay);
  initialDisplayNow.current = initialDisplay;

  // The width the open flag was last set for. Until it matches, the overlay drawer stays shut: the
  // flag starts open (right for wide screens), and an overlay opened and shut again within its
  // first draws leaves the rest of the page hidden from assistive technology.
  const [flagSetFor, setFlagSetFor] = useState<boolean>();
  useEffect(() => {
    dispatch(setDrawerOpen(wide));
    setFlagSetFor(wide);
  }, [wide, dispatch]);

  useEffect(() => {
    if (!initialDisplayNow.current) dispatch(clearAll());
  }, [pathname, dispatch]);

  return (
    <Box sx={{ display: 'flex' }}>
      <HeaderBar wide={wide} />
      <SideNavigation wide={wide} overlayReady={flagSetFor === wide} />
      <Box component="main" id="mainArea" sx={{ flexGrow: 1, minWidth: 0, px: 3, pb: 3 }}>
        <Toolbar />
        <NotificationArea />
        <Outlet />
      </Box>
      <ScrollToTopButton />
      <ReSignInDialogs />
    </Box>
  );
}
