// User, password and "Keep me signed in"; signs in to the cluster, or to one server when given.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Checkbox from '@mui/material/Checkbox';
import CircularProgress from '@mui/material/CircularProgress';
import FormControlLabel from '@mui/material/FormControlLabel';
import { OutlinedTextField } from '../shell/OutlinedTextField';
import { useState, type FormEvent } from 'react';
import { Message } from '../i18n/Message';
import { useMessageText } from '../i18n/useMessageText';
import { clearAll, errorSelector } from '../notifications/notificationsSlice';
import { readItem } from '../storage/browserStorage';
import { KEEP_SIGN_IN } from '../storage/keys';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { signInFailureText, type SignInFailure } from './signInFailureText';
import { signInProcess } from './signInThunks';

function storedKeepFlag(): boolean {
  try {
    return readItem(KEEP_SIGN_IN) === 'true';
  } catch {
    return false;
  }
}

export interface SignInFormProps {
  /** Sign in to this server only (re-authentication); absent for the whole cluster. */
  server?: string;
  onSuccess: () => void;
  idPrefix?: string;
}

export function SignInForm({ server, onSuccess, idPrefix = '' }: SignInFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const errorShown = useAppSelector(errorSelector).length > 0;
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');
  const [keep, setKeep] = useState(storedKeepFlag);
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<SignInFailure | undefined>();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!username || !password || busy) return;
    if (errorShown) dispatch(clearAll());
    setBusy(true);
    setFailure(undefined);
    try {
      await dispatch(signInProcess({ server, username, password, keep })).unwrap();
      setBusy(false);
      onSuccess();
    } catch (error) {
      setBusy(false);
      setFailure(error as SignInFailure);
    }
  };

  return (
    <Box component="form" id={`${idPrefix}signInForm`} onSubmit={submit} noValidate sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
      <OutlinedTextField
        id={`${idPrefix}username`}
        name="username"
        label={msg('User')}
        autoComplete="username"
        value={username}
        onChange={(e) => setUsername(e.target.value)}
        autoFocus
        fullWidth
      />
      <OutlinedTextField
        id={`${idPrefix}password`}
        name="password"
        type="password"
        label={msg('Password')}
        autoComplete="current-password"
        value={password}
        onChange={(e) => setPassword(e.target.value)}
        fullWidth
      />
      <FormControlLabel
        control={<Checkbox id={`${idPrefix}keepSignIn`} name="keepSignIn" checked={keep} onChange={(e) => setKeep(e.target.checked)} />}
        label={msg('keepSignIn')}
      />
      <Box sx={{ position: 'relative' }}>
        <Button
          id={`${idPrefix}signInButton`}
          type="submit"
          variant="contained"
          fullWidth
          disabled={busy || !username || !password}
        >
          <Message id="Sign in" elementId={`${idPrefix}signInButtonText`} />
        </Button>
        {busy && (
          <CircularProgress size={24} sx={{ position: 'absolute', top: '50%', left: '50%', mt: '-12px', ml: '-12px' }} />
        )}
      </Box>
      {failure && (
        <Alert id={`${idPrefix}signInError`} severity="error" variant="outlined">
          {signInFailureText(failure, msg)}
        </Alert>
      )}
    </Box>
  );
}
