// Creates one communication path in both directions between two servers.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Grid from '@mui/material/Grid';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import type { CommPath } from '../../core/api/types';
import { ROLE_ADMIN } from '../../core/auth/roles';
import { fetchRoleByToken } from '../../core/auth/sessionThunks';
import { signInWithHostNameConversion } from '../../core/auth/signInThunks';
import { Message } from '../../core/i18n/Message';
import { messageKey } from '../../core/i18n/messageKey';
import { addError, clearAll, clearError } from '../../core/notifications/notificationsSlice';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { uiActions } from '../../core/shell/uiSlice';
import { fetchCommpathLocalAvailableIps, fetchCommpathRemoteAvailableIps } from '../../core/shell/uiThunks';
import { readItem } from '../../core/storage/browserStorage';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { createCommpath } from '../../core/store/qv/qvThunks';
import { closeByButtonsOnly } from '../server/dialogClose';
import { useAuthenticatedServers } from '../server/useSelectedServer';
import { CreatePathForm, isFormComplete } from './CreatePathForm';
import { ErrorEntries } from './ErrorEntries';
import { InProgressMessage } from './InProgressMessage';
import { PairTableView } from './PairTableView';
import { RemoteSignInDialog, type RemoteSignIn } from './RemoteSignInDialog';
import { buildPairTables, proposePriority, type PairTable } from './pairTables';

export interface CommPathDialogProps {
  open: boolean;
  /** Preset local server (create) or the server whose pairs are offered (delete). */
  server?: string;
  onCancel: () => void;
  onReload: () => void | Promise<unknown>;
}

type CreateState = 'create' | 'confirm' | 'inprogress' | 'success' | 'failed' | 'cancel';
const RESET_DELAY_MS = 500;
const CONFIRM_FIELDS = [
  ['LocalServer', 'localServer'], ['LocalIPAddress', 'localIPAddress'], ['RemoteServer', 'remoteServer'],
  ['RemoteIPAddress', 'remoteIPAddress'], ['Priority', 'priority'],
] as const;

export function CreateCommPathDialog({ open, server, onCancel, onReload }: CommPathDialogProps) {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const servers = useAuthenticatedServers();
  const form = useAppSelector((state) => state.ui.commPathCreateForm);
  const [state, setState] = useState<CreateState>('create');
  const [created, setCreated] = useState<PairTable[]>([]);
  const [signInHost, setSignInHost] = useState<string>();
  const signInDone = useRef<(added: boolean) => void>();
  const resetTimer = useRef<ReturnType<typeof setTimeout>>();
  const value = form.formValue;

  const reset = () => {
    dispatch(clearError());
    dispatch(uiActions.clearCommPathCreateForm());
    const state = store.getState();
    const authenticated = state.qv.systems.map((s) => s.name).filter((name) => state.user.signInProgress[name] === 'Authenticated');
    dispatch(uiActions.setCommPathCreateForm({ remoteServerList: authenticated }));
    setState('create');
  };

  useEffect(() => {
    reset();
    return () => clearTimeout(resetTimer.current);
    // Once when the page that holds the dialog is set up.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    if (open && server) dispatch(uiActions.setCommPathCreateFormValue({ localServer: server }));
  }, [open, server, dispatch]);

  // New servers: fresh address lists and a proposed priority.
  useEffect(() => {
    const { localServer, remoteServer } = value;
    const change: Partial<typeof value> = {};
    if (localServer) {
      change.localIPAddress = '';
      void dispatch(fetchCommpathLocalAvailableIps(localServer));
    }
    if (remoteServer) {
      change.remoteIPAddress = '';
      void dispatch(fetchCommpathRemoteAvailableIps(remoteServer));
    }
    if (localServer && remoteServer) {
      change.priority = proposePriority(store.getState().qv.allCommpaths[localServer], remoteServer);
    }
    if (Object.keys(change).length > 0) dispatch(uiActions.setCommPathCreateFormValue(change));
    // Only a change of either server applies; the addresses and priority it sets must not re-trigger it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [value.localServer, value.remoteServer, dispatch, store]);

  const chooseRemote = (name: string) => {
    const list = store.getState().ui.commPathCreateForm.remoteServerList;
    if (!list.includes(name)) dispatch(uiActions.setCommPathCreateForm({ remoteServerList: [...list, name] }));
    dispatch(uiActions.setCommPathCreateFormValue({ remoteServer: name }));
  };

  const addServer = async (name: string): Promise<boolean> => {
    const known = store.getState().user.credentials[name];
    let token: string | undefined = known?.token ?? readItem(name) ?? undefined;
    let role = known?.role;
    if (token && role === undefined) {
      const outcome = await dispatch(fetchRoleByToken({ server: name, token }));
      if (fetchRoleByToken.fulfilled.match(outcome)) role = outcome.payload.role;
      else token = undefined;
    }
    if (token && role === ROLE_ADMIN) {
      chooseRemote(name);
      return true;
    }
    setSignInHost(name);
    return new Promise((resolve) => {
      signInDone.current = resolve;
    });
  };

  const finishSignIn = (added: boolean) => {
    setSignInHost(undefined);
    signInDone.current?.(added);
    signInDone.current = undefined;
  };

  const signInRemote = async (host: string, input: RemoteSignIn) => {
    dispatch(clearAll());
    const outcome = await dispatch(signInWithHostNameConversion({ server: host, ...input }));
    if (signInWithHostNameConversion.fulfilled.match(outcome)) {
      chooseRemote(outcome.payload.hostName);
      finishSignIn(true);
      return;
    }
    if (outcome.payload !== undefined) {
      dispatch(addError({ name: 'AddRemoteServerPermissionFailed', message: JSON.stringify(outcome.payload), node: host }));
    }
    finishSignIn(false);
  };

  const create = async () => {
    setState('inprogress');
    const outcome = await dispatch(createCommpath({
      localServer: value.localServer, remoteServer: value.remoteServer,
      localIp: value.localIPAddress, remoteIp: value.remoteIPAddress, priority: value.priority,
    }));
    if (!createCommpath.fulfilled.match(outcome)) {
      setState('failed');
      return;
    }
    await onReload();
    const lists: Record<string, CommPath[]> = {};
    for (const entry of outcome.payload) lists[entry.server] = [entry.path];
    setCreated(buildPairTables([value.localServer, value.remoteServer], lists));
    setState('success');
  };

  const close = () => {
    onCancel();
    clearTimeout(resetTimer.current);
    resetTimer.current = setTimeout(reset, RESET_DELAY_MS);
  };

  const closeMark = state === 'create' || state === 'confirm' ? () => setState('cancel')
    : state === 'success' || state === 'failed' ? close : undefined;

  return (
    <>
      <DraggableDialog
        open={open}
        onClose={closeByButtonsOnly(() => closeMark?.())}
        disableEscapeKeyDown
        closeButton={closeMark !== undefined}
        title={<Message id="CreateCommunicationPath" elementId="createCommPathTitle" />}
        maxWidth="md"
        fullWidth
      >
        <DialogContent id="createCommPathDialog" data-state={state}>
          {state === 'create' && (
            <CreatePathForm
              form={form}
              servers={servers}
              onChange={(change) => dispatch(uiActions.setCommPathCreateFormValue(change))}
              onAddServer={addServer}
            />
          )}
          {state === 'confirm' && (
            <>
              <Typography sx={{ mb: 2 }}><Message id="CreateCommPathConfirmMessage" /></Typography>
              <Grid container columns={12} spacing={1}>
                {CONFIRM_FIELDS.map(([label, field]) => [
                  <Grid key={`${field}-label`} size={4}><Message id={label} elementId={`confirmLabel-${field}`} /></Grid>,
                  <Grid key={field} size={8} id={`confirm-${field}`}>{value[field]}</Grid>,
                ])}
              </Grid>
            </>
          )}
          {state === 'inprogress' && (
            <InProgressMessage messageId={messageKey('CreateCommPathInProgressMessage')} />
          )}
          {state === 'success' && (
            <>
              <Alert id="createCommPathSuccess" severity="success" sx={{ mb: 2 }}>
                <AlertTitle><Message id="Success" elementId="createSuccessTitle" /></AlertTitle>
                <Message id="CreateCommPathSuccess" />
              </Alert>
              <Typography sx={{ mb: 2 }}><Message id="CreateCommPathSuccessMessage" /></Typography>
              <Typography variant="subtitle1" sx={{ mb: 1 }}><Message id="ListOfCreatedCommPath" /></Typography>
              <Box id="createdCommPaths">
                {created.map((table) => <PairTableView key={`${table.localServer}-${table.remoteServer}`} table={table} showStatus={false} />)}
              </Box>
            </>
          )}
          {state === 'failed' && (
            <>
              <Alert id="createCommPathFailed" severity="error" sx={{ mb: 2 }}>
                <AlertTitle><Message id="Failed" elementId="createFailedTitle" /></AlertTitle>
                <Message id="CreateCommPathFailed" elementId="createFailedText" />
              </Alert>
              <Typography sx={{ mb: 2 }}><Message id="CreateCommPathFailedMessage" /></Typography>
              <ErrorEntries />
            </>
          )}
          {state === 'cancel' && (
            <>
              <Typography><Message id="CreateCommPathCancelMessage1" /></Typography>
              <Typography><Message id="CreateCommPathCancelMessage2" /></Typography>
            </>
          )}
        </DialogContent>
        <DialogActions>
          {state === 'create' && (
            <>
              <Button id="createCommPathCancel" onClick={() => setState('cancel')}><Message id="Cancel" elementId="createCancelText" /></Button>
              <Button id="createCommPathConfirm" variant="contained" disabled={!isFormComplete(value)} onClick={() => setState('confirm')}>
                <Message id="Confirm" elementId="createConfirmText" />
              </Button>
            </>
          )}
          {state === 'confirm' && (
            <>
              <Button id="createCommPathBack" onClick={() => setState('create')}><Message id="Back" elementId="createBackText" /></Button>
              <Button id="createCommPathCreate" variant="contained" onClick={() => void create()}><Message id="Create" elementId="createCreateText" /></Button>
            </>
          )}
          {(state === 'inprogress' || state === 'success') && (
            <>
              <Button id="createCommPathClose" disabled={state === 'inprogress'} onClick={close}><Message id="Close" elementId="createCloseText" /></Button>
              <Button id="createAnotherCommPath" variant="contained" disabled={state === 'inprogress'} onClick={reset}>
                <Message id="CreateAnotherCommPath" />
              </Button>
            </>
          )}
          {state === 'failed' && (
            <>
              <Button id="returnToCreateCommPath" onClick={reset}><Message id="ReturnToCreateCommPath" /></Button>
              <Button id="createCommPathClose" variant="contained" onClick={close}><Message id="Close" elementId="createCloseText" /></Button>
            </>
          )}
          {state === 'cancel' && (
            <>
              <Button id="createCommPathCancelBack" onClick={() => setState('create')}><Message id="Cancel" elementId="createCancelBackText" /></Button>
              <Button id="createCommPathClose" variant="contained" onClick={close}><Message id="Close" elementId="createCloseText" /></Button>
            </>
          )}
        </DialogActions>
      </DraggableDialog>
      <RemoteSignInDialog
        open={signInHost !== undefined}
        hostName={signInHost ?? ''}
        onSignIn={(input) => signInRemote(signInHost ?? '', input)}
        onClose={() => finishSignIn(false)}
      />
    </>
  );
}
