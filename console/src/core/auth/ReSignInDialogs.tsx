// One sign-in dialog per server whose token was refused, opened once the first display is over.
import DialogContent from '@mui/material/DialogContent';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../i18n/Message';
import { DraggableDialog } from '../shell/dialog/DraggableDialog';
import { signInModalsSelector } from '../shell/uiSelectors';
import { setSignInModalOpen, setSignInModals } from '../shell/uiSlice';
import { useAppDispatch, useAppSelector, useAppStore } from '../store/hooks';
import { refreshCluster } from '../store/qv/refresh';
import { SignInForm } from './SignInForm';
import { initialDisplaySelector, signInProgressSelector } from './userSelectors';

/** Servers whose dialog is open: those refused, plus those already open. */
export function openSignInDialogs(progress: Record<string, string>, open: Record<string, boolean>): Record<string, boolean> {
  const next: Record<string, boolean> = {};
  for (const [server, value] of Object.entries(progress)) if (value === 'AuthFailed') next[server] = true;
  for (const [server, isOpen] of Object.entries(open)) if (isOpen) next[server] = true;
  return next;
}

export function ReSignInDialogs() {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const progress = useAppSelector(signInProgressSelector);
  const initialDisplay = useAppSelector(initialDisplaySelector);
  const modals = useAppSelector(signInModalsSelector);

  useEffect(() => {
    if (initialDisplay || Object.values(progress).includes('SigningIn')) return;
    dispatch(setSignInModals(openSignInDialogs(progress, store.getState().ui.signInModals)));
  }, [progress, initialDisplay, dispatch, store]);

  const close = (server: string) => dispatch(setSignInModalOpen({ server, open: false }));

  return (
    <>
      {Object.entries(modals)
        .filter(([, open]) => open)
        .map(([server]) => (
          <DraggableDialog
            key={server}
            open
            onClose={() => close(server)}
            title={<Message id="Sign in" elementId={`reSignInTitle-${server}`} />}
            maxWidth="xs"
            fullWidth
          >
            <DialogContent className="reSignInDialog" data-server={server}>
              <Typography sx={{ mb: 2 }} className="reSignInServer">
                <Message id="ReSignInServer" values={{ server }} elementId={`reSignInServer-${server}`} />
              </Typography>
              <SignInForm
                server={server}
                idPrefix={`reSignIn-${server}-`}
                onSuccess={() => {
                  close(server);
                  void dispatch(refreshCluster());
                }}
              />
            </DialogContent>
          </DraggableDialog>
        ))}
    </>
  );
}
