// Deletes chosen communication paths, each with its reverse direction.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Typography from '@mui/material/Typography';
import { useEffect, useMemo, useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { messageKey } from '../../core/i18n/messageKey';
import { clearError } from '../../core/notifications/notificationsSlice';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { allStatusSelector, commpathsSelector } from '../../core/store/qv/qvSelectors';
import { removeCommpaths } from '../../core/store/qv/qvThunks';
import { closeByButtonsOnly } from '../server/dialogClose';
import type { CommPathDialogProps } from './CreateCommPathDialog';
import { ErrorEntries } from './ErrorEntries';
import { InProgressMessage } from './InProgressMessage';
import { PairTableView } from './PairTableView';
import { buildPairTables, deleteWarnings, findReversePath, selectedTables, type PairTable } from './pairTables';
import { useConsideredServers } from './useConsideredServers';

type DeleteState = 'select' | 'confirm' | 'inprogress' | 'success' | 'failed';
const RESET_DELAY_MS = 500;

export function DeleteCommPathDialog({ open, server, onCancel, onReload }: CommPathDialogProps) {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const servers = useConsideredServers();
  const lists = useAppSelector(commpathsSelector);
  const allStatus = useAppSelector(allStatusSelector);
  const [state, setState] = useState<DeleteState>('select');
  const [tables, setTables] = useState<PairTable[]>([]);
  const [checked, setChecked] = useState<boolean[][]>([]);
  const [selection, setSelection] = useState<PairTable[]>([]);
  const resetTimer = useRef<ReturnType<typeof setTimeout>>();

  const rebuild = () => {
    const built = buildPairTables(servers, store.getState().qv.allCommpaths)
      .filter((table) => !server || table.localServer === server || table.remoteServer === server);
    setTables(built);
    setChecked(built.map((table) => table.paths.map(() => false)));
    setSelection([]);
    setState('select');
  };

  useEffect(() => {
    if (!open) return;
    clearTimeout(resetTimer.current);
    dispatch(clearError());
    rebuild();
    // On every opening.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  useEffect(() => () => clearTimeout(resetTimer.current), []);

  const ready = checked.length === tables.length;
  const anyChecked = checked.some((rows) => rows.some(Boolean));

  const warnings = useMemo(() => {
    const resources: Record<string, { tag: string; equivalencies?: { remote_sys?: string }[] }[]> = {};
    for (const name of servers) resources[name] = allStatus[name]?.resources ?? [];
    return deleteWarnings(servers, lists, selection, resources);
  }, [servers, lists, selection, allStatus]);

  const remove = async () => {
    setState('inprogress');
    let failures = 0;
    for (const table of selection) {
      for (const row of table.paths) {
        const remoteList = store.getState().qv.allCommpaths[table.remoteServer];
        const reverse = findReversePath(remoteList, table.localServer, { local_ip: row.localIPAddress, remote_ip: row.remoteIPAddress, type: row.type }) >= 0;
        const outcome = await dispatch(removeCommpaths({
          local: { server: table.localServer, remoteServer: table.remoteServer, localIp: row.localIPAddress, remoteIp: row.remoteIPAddress },
          remote: reverse
            ? { server: table.remoteServer, remoteServer: table.localServer, localIp: row.remoteIPAddress, remoteIp: row.localIPAddress }
            : undefined,
        }));
        if (!removeCommpaths.fulfilled.match(outcome)) failures += 1;
      }
    }
    // The result shows once the page's picture holds the change.
    await onReload();
    setState(failures === 0 ? 'success' : 'failed');
  };

  const close = () => {
    onCancel();
    clearTimeout(resetTimer.current);
    resetTimer.current = setTimeout(rebuild, RESET_DELAY_MS);
  };

  const check = (table: number, row: number, on: boolean) =>
    setChecked(checked.map((rows, t) => (t === table ? rows.map((value, r) => (r === row ? on : value)) : rows)));

  return (
    <DraggableDialog
      open={open}
      onClose={closeByButtonsOnly(() => {
        if (state !== 'inprogress') close();
      })}
      disableEscapeKeyDown
      closeButton={state !== 'inprogress'}
      title={<Message id="DeleteCommunicationPath" elementId="deleteCommPathTitle" />}
      maxWidth="md"
      fullWidth
    >
      <DialogContent id="deleteCommPathDialog" data-state={state}>
        {ready && state === 'select' && (
          <>
            <ErrorList />
            <Typography sx={{ mb: 2 }}><Message id="DeleteCommPathSelectMessage" /></Typography>
            {tables.map((table, index) => (
              <PairTableView
                key={`${table.localServer}-${table.remoteServer}`}
                table={table}
                checked={checked[index]}
                onCheck={(row, on) => check(index, row, on)}
              />
            ))}
          </>
        )}
        {state === 'confirm' && (
          <>
            <ErrorList />
            <Typography sx={{ mb: 2 }}><Message id="DeleteCommPathConfirmMessage" /></Typography>
            {selection.map((table) => <PairTableView key={`${table.localServer}-${table.remoteServer}`} table={table} />)}
            <Box id="deleteCommPathWarnings">
              {warnings.map((warning, index) => (
                <Box key={warning.server} className="deleteWarning" data-server={warning.server} sx={{ mb: 2 }}>
                  {index === 0 && (
                    <Typography variant="subtitle1" sx={{ color: 'warning.main', fontWeight: 'bold' }}>
                      <Message id="Warning" elementId="deleteWarningHeading" />
                    </Typography>
                  )}
                  <Typography><Message id="DeleteCommPathWarningMessage1" values={{ server: warning.server }} elementId={`deleteWarning1-${warning.server}`} /></Typography>
                  <Typography><Message id="DeleteCommPathWarningMessage2" elementId={`deleteWarning2-${warning.server}`} /></Typography>
                  {warning.tags.map((tag) => (
                    <Typography key={tag} className="warningTag" sx={{ color: 'warning.main', pl: 2 }}>{tag}</Typography>
                  ))}
                </Box>
              ))}
            </Box>
          </>
        )}
        {state === 'inprogress' && (
          <InProgressMessage messageId={messageKey('DeleteCommPathInProgressMessage')} />
        )}
        {state === 'success' && (
          <>
            <Alert id="deleteCommPathSuccess" severity="success" sx={{ mb: 2 }}>
              <AlertTitle><Message id="Success" elementId="deleteSuccessTitle" /></AlertTitle>
              <Message id="DeleteCommPathSuccess" />
            </Alert>
            <Typography variant="subtitle1" sx={{ mb: 1 }}><Message id="ListOfDeletedCommPath" /></Typography>
            {selection.map((table) => (
              <PairTableView key={`${table.localServer}-${table.remoteServer}`} table={table} showStatus={false} />
            ))}
          </>
        )}
        {state === 'failed' && (
          <>
            <Alert id="deleteCommPathFailed" severity="error" sx={{ mb: 2 }}>
              <AlertTitle><Message id="Failed" elementId="deleteFailedTitle" /></AlertTitle>
              <Message id="DeleteCommPathFailed" elementId="deleteFailedText" />
            </Alert>
            <ErrorEntries />
          </>
        )}
      </DialogContent>
      <DialogActions>
        {state === 'select' && (
          <>
            <Button id="deleteCommPathCancel" onClick={close}><Message id="Cancel" elementId="deleteCancelText" /></Button>
            <Button
              id="deleteCommPathConfirm"
              variant="contained"
              disabled={!anyChecked}
              onClick={() => {
                setSelection(selectedTables(tables, checked));
                setState('confirm');
              }}
            >
              <Message id="Confirm" elementId="deleteConfirmText" />
            </Button>
          </>
        )}
        {state === 'confirm' && (
          <>
            <Button id="deleteCommPathBack" onClick={() => setState('select')}><Message id="Back" elementId="deleteBackText" /></Button>
            <Button id="deleteCommPathDelete" variant="contained" color="error" onClick={() => void remove()}>
              <Message id="Delete" elementId="deleteDeleteText" />
            </Button>
          </>
        )}
        {state !== 'select' && state !== 'confirm' && (
          <Button id="deleteCommPathClose" variant="contained" disabled={state === 'inprogress'} onClick={close}>
            <Message id="Close" elementId="deleteCloseText" />
          </Button>
        )}
      </DialogActions>
    </DraggableDialog>
  );
}
