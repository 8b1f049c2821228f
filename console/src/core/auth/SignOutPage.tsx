// Route "/signout": stops all requests, forgets every token, resets the store and goes back.
import Box from '@mui/material/Box';
import CircularProgress from '@mui/material/CircularProgress';
import Typography from '@mui/material/Typography';
import { useEffect, useRef } from 'react';
import { useNavigate } from 'react-router-dom';
import { abortAllRequests, resetCancellation } from '../api/cancellation';
import { forgetStatusAnswers } from '../api/status/statusChannel';
import { Message } from '../i18n/Message';
import { setSignOut } from '../shell/uiSlice';
import { removeItem } from '../storage/browserStorage';
import { KEEP_SIGN_IN } from '../storage/keys';
import { useAppDispatch, useAppStore } from '../store/hooks';
import { initializeStore } from '../store/rootReducer';
import { signOut } from './sessionThunks';

export const SIGN_OUT_WAIT_MS = 3000;

export function SignOutPage() {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const navigate = useNavigate();
  const started = useRef(false);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    const run = async () => {
      try {
        dispatch(setSignOut(true));
        abortAllRequests();
        await dispatch(signOut(Object.keys(store.getState().user.credentials)));
        removeItem(KEEP_SIGN_IN);
        dispatch(initializeStore());
        forgetStatusAnswers();
        await new Promise((resolve) => setTimeout(resolve, SIGN_OUT_WAIT_MS));
      } finally {
        resetCancellation();
        dispatch(setSignOut(false));
        navigate('/', { replace: true });
      }
    };
    void run();
  }, [dispatch, navigate, store]);

  return (
    <Box id="signOutPage" sx={{ minHeight: '100vh', display: 'flex', flexDirection: 'column', alignItems: 'center', justifyContent: 'center', gap: 3 }}>
      <Typography variant="h5"><Message id="SigningOut" elementId="signingOutText" /></Typography>
      <CircularProgress size={80} />
    </Box>
  );
}
