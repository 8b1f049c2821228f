// Route "/signin": restores a kept sign-in, or offers the form.
import Box from '@mui/material/Box';
import CircularProgress from '@mui/material/CircularProgress';
import Paper from '@mui/material/Paper';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Message } from '../i18n/Message';
import { Logo } from '../shell/Logo';
import { readItem } from '../storage/browserStorage';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { initializeStore } from '../store/rootReducer';
import { fetchRoleByToken, initialPrimaryServer } from './sessionThunks';
import { SignInForm } from './SignInForm';
import { reSignInAll } from './signInThunks';
import { decodeTokenPayload } from './token';
import { setUser } from './userActions';
import { firstSystemNameSelector } from './userSelectors';

function storedToken(server: string): string | null {
  try {
    return readItem(server);
  } catch {
    return null;
  }
}

export function SignInPage() {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const first = useAppSelector(firstSystemNameSelector);
  const [restoring, setRestoring] = useState(() => decodeTokenPayload(storedToken(first)) !== undefined);
  const started = useRef(false);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    const token = storedToken(first);
    const payload = decodeTokenPayload(token);
    if (!token || !payload) {
      setRestoring(false);
      return;
    }
    const restore = async () => {
      dispatch(initializeStore());
      await dispatch(fetchRoleByToken({ server: first, token })).unwrap();
      dispatch(setUser(payload.username));
      const primary = await dispatch(initialPrimaryServer(first)).unwrap();
      await dispatch(reSignInAll(primary)).unwrap();
    };
    restore().then(
      () => navigate('/', { replace: true }),
      () => {
        // Start the form from a clean store, without the half-restored session.
        dispatch(initializeStore());
        setRestoring(false);
      },
    );
  }, [dispatch, navigate, first]);

  return (
    <Box id="signInPage" sx={{ minHeight: '100vh', display: 'flex', alignItems: 'center', justifyContent: 'center', p: 2 }}>
      <Paper elevation={3} sx={{ width: '100%', maxWidth: 400, p: 4, display: 'flex', flexDirection: 'column', gap: 3 }}>
        <Box sx={{ display: 'flex', justifyContent: 'center' }}>
          <Logo height={40} />
        </Box>
        <Typography variant="h5" component="h1" align="center">
          <Message id="Sign in to Quorvane" elementId="signInTitle" />
        </Typography>
        {restoring ? (
          <Box id="signInProgress" sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 2 }}>
            <Message id="SigningIn" elementId="signInProgressText" />
            <CircularProgress />
          </Box>
        ) : (
          <SignInForm onSuccess={() => navigate('/', { replace: true })} />
        )}
      </Paper>
    </Box>
  );
}
