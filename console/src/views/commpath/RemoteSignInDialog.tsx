// Signs in to a server that is not yet part of the console's session, to offer it as remote server.
import Button from '@mui/material/Button';
import Checkbox from '@mui/material/Checkbox';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import FormControlLabel from '@mui/material/FormControlLabel';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useState, type FormEvent } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { readItem } from '../../core/storage/browserStorage';
import { KEEP_SIGN_IN } from '../../core/storage/keys';

export interface RemoteSignIn {
  username: string;
  password: string;
  keep: boolean;
}

export interface RemoteSignInDialogProps {
  open: boolean;
  hostName: string;
  onSignIn: (input: RemoteSignIn) => Promise<void>;
  onClose: () => void;
}

function storedKeepFlag(): boolean {
  try {
    return readItem(KEEP_SIGN_IN) === 'true';
  } catch {
    return false;
  }
}

export function RemoteSignInDialog({ open, hostName, onSignIn, onClose }: RemoteSignInDialogProps) {
  const msg = useMessageText();
  const [username, setUsername] = useState('');
  const [password, setPassword] = useState('');
  const [keep, setKeep] = useState(storedKeepFlag);
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!username || !password || busy) return;
    setBusy(true);
    try {
      await onSignIn({ username, password, keep });
    } finally {
      setBusy(false);
      setPassword('');
    }
  };

  return (
    <DraggableDialog open={open} onClose={onClose} title={<Message id="Sign in" elementId="remoteSignInTitle" />} maxWidth="xs" fullWidth>
      <form id="remoteSignInForm" onSubmit={(event) => void submit(event)}>
        <DialogContent>
          <Typography sx={{ mb: 2 }} id="remoteSignInHost">{hostName}</Typography>
          <TextField id="remoteSignInUsername" label={msg('User')} value={username} onChange={(e) => setUsername(e.target.value)} fullWidth size="small" sx={{ mb: 2 }} autoComplete="username" />
          <TextField id="remoteSignInPassword" label={msg('Password')} type="password" value={password} onChange={(e) => setPassword(e.target.value)} fullWidth size="small" autoComplete="current-password" />
          <FormControlLabel
            control={<Checkbox id="remoteSignInKeep" checked={keep} onChange={(e) => setKeep(e.target.checked)} />}
            label={msg('keepSignIn')}
          />
        </DialogContent>
        <DialogActions>
          <Button id="remoteSignInButton" type="submit" variant="contained" disabled={!username || !password || busy}>
            <Message id="Sign in" elementId="remoteSignInButtonText" />
          </Button>
        </DialogActions>
      </form>
    </DraggableDialog>
  );
}
