// Edits the shutdown strategy and the failover policies of one server and shows the result.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import CircularProgress from '@mui/material/CircularProgress';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Step from '@mui/material/Step';
import StepLabel from '@mui/material/StepLabel';
import Stepper from '@mui/material/Stepper';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { clearError, errorSelector } from '../../core/notifications/notificationsSlice';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { setStoredSelectedServer } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { clearEditServerProperties, setEditServerProperties, setEditServerPropertiesInputValue } from '../../core/store/qv/qvActions';
import { editServerPropertySelector, loadingSelector, serverPropertySelector } from '../../core/store/qv/qvSelectors';
import { editServerProperties, fetchEditServerProperties, fetchServerProperty } from '../../core/store/qv/qvThunks';
import { closeByButtonsOnly } from './dialogClose';
import { PolicyEditCards } from './PolicyEditCards';
import { FailoverCard, GeneralCard, type ServerPropertyRecord } from './PropertyCards';
import { ServerSelector } from './ServerSelector';
import { policyRequests, type Policies } from './policies';
import { useAuthenticatedServers } from './useSelectedServer';

export interface EditServerPropertiesDialogProps {
  open: boolean;
  server?: string;
  onCancel: () => void;
}

type DialogStep = 'edit' | 'result';
const RESET_DELAY_MS = 500;

export function EditServerPropertiesDialog({ open, server, onCancel }: EditServerPropertiesDialogProps) {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const servers = useAuthenticatedServers();
  const selected = useAppSelector((state) => state.ui.storedSelectedServer);
  const edit = useAppSelector(editServerPropertySelector);
  const properties = useAppSelector(serverPropertySelector);
  const loading = useAppSelector(loadingSelector);
  const errors = useAppSelector(errorSelector);
  const [step, setStep] = useState<DialogStep>('edit');
  const resetTimer = useRef<ReturnType<typeof setTimeout>>();

  /**
   * Starts editing the selected server: the edit state names it at once (so that an answer for any
   * other server is ignored) and holds its stored policies while fresh ones load.
   */
  const fillFromStore = () => {
    const state = store.getState();
    const target = state.ui.storedSelectedServer;
    const policies = (state.qv.allServerProperty[target] as ServerPropertyRecord | undefined)?.policies;
    dispatch(clearEditServerProperties());
    if (target) {
      dispatch(setEditServerProperties(policies
        ? { template_server: target, inputValues: policies, originalValues: policies, actionStatus: 'EDIT' }
        : { template_server: target }));
    }
    setStep('edit');
  };

  const selectServer = (name: string) => {
    dispatch(setStoredSelectedServer(name));
    fillFromStore();
  };

  useEffect(() => {
    if (!open) return;
    clearTimeout(resetTimer.current);
    dispatch(clearError());
    dispatch(clearEditServerProperties());
    if (server) dispatch(setStoredSelectedServer(server));
    fillFromStore();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  // The edit step loads the selected server's policies when shown and when the selection changes.
  // The server is read from the store, not from this draw: opening may have changed the selection
  // just now, and the previous one must not be asked.
  const loadedFor = useRef<string>();
  useEffect(() => {
    if (!open || step !== 'edit') {
      loadedFor.current = undefined;
      return;
    }
    const target = store.getState().ui.storedSelectedServer;
    if (!target || target === loadedFor.current) return;
    loadedFor.current = target;
    dispatch(clearError());
    void dispatch(fetchEditServerProperties(target));
  }, [open, step, selected, dispatch, store]);

  useEffect(() => () => clearTimeout(resetTimer.current), []);

  const original = edit.originalValues as Policies | undefined;
  const edited = edit.inputValues as Policies | undefined;
  const target = edit.template_server ?? selected;
  const changed = JSON.stringify(original) !== JSON.stringify(edited);

  const close = () => {
    onCancel();
    resetTimer.current = setTimeout(() => {
      dispatch(clearEditServerProperties());
      setStep('edit');
    }, RESET_DELAY_MS);
  };

  const execute = async () => {
    setStep('result');
    const requests = policyRequests(original, edited);
    for (const request of requests) {
      const outcome = await dispatch(editServerProperties({ server: target, policy: request.policy, body: request.body }));
      if (editServerProperties.rejected.match(outcome)) return;
    }
    await dispatch(fetchServerProperty(target));
  };

  const proceed = () => {
    if (edit.actionStatus === 'SUCCESS') {
      dispatch(clearError());
      fillFromStore();
    } else if (errors.length === 0) {
      setStep('edit');
    }
  };

  const failed = edit.actionStatus === 'FAILED';
  const succeeded = edit.actionStatus === 'SUCCESS';
  const messages = (edit.result ?? '').split('\n').filter((line) => line !== '');
  const reloaded = properties[target] as ServerPropertyRecord | undefined;

  return (
    <DraggableDialog
      open={open}
      onClose={closeByButtonsOnly(() => {
        if (!loading) close();
      })}
      disableEscapeKeyDown
      closeButton
      closeDisabled={loading}
      title={<Message id="EditServerPropertiesHeader" />}
      titleId="editServerPropertiesTitle"
      maxWidth="lg"
      fullWidth
    >
      <DialogContent id="editServerPropertiesDialog" sx={{ display: 'flex', gap: 3 }}>
        <Stepper orientation="vertical" activeStep={step === 'edit' ? 0 : 1} sx={{ minWidth: 160, pt: 2 }}>
          <Step><StepLabel><Message id="EditProperties" elementId="editStepLabel" /></StepLabel></Step>
          <Step completed={step === 'result' && succeeded}>
            <StepLabel error={step === 'result' && failed}><Message id="Result" elementId="resultStepLabel" /></StepLabel>
          </Step>
        </Stepper>
        <Box sx={{ flexGrow: 1, pt: 1 }}>
          {step === 'edit' ? (
            <>
              <ErrorList />
              <Typography sx={{ mb: 2 }}><Message id="EditServerPropertiesForm" /></Typography>
              <ServerSelector id="editServerSelect" servers={servers} value={selected} onChange={selectServer} />
              {loading && <CircularProgress id="editServerPropertiesLoading" size={24} sx={{ mb: 1 }} />}
              {edited ? (
                <PolicyEditCards policies={edited} server={target} onChange={(next) => dispatch(setEditServerPropertiesInputValue(next as Record<string, unknown>))} />
              ) : (
                !loading && <Alert severity="info"><Message id="NoDataAvailable" elementId="editNoDataAvailable" /></Alert>
              )}
            </>
          ) : (
            <Box id="editServerPropertiesResult">
              {edit.actionStatus === 'INPROGRESS' && (
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
                  <CircularProgress size={24} />
                  <Message id="EditServerPropertiesInprogress" />
                </Box>
              )}
              {failed && (
                <>
                  <ErrorList />
                  <Alert id="editServerPropertiesFailed" severity="error">
                    <AlertTitle><Message id="Failed" elementId="editFailedTitle" /></AlertTitle>
                    <Message id="EditServerPropertiesResultFailed" values={{ server: target }} />
                    {messages.map((line, index) => <div key={index}>{line}</div>)}
                  </Alert>
                </>
              )}
              {succeeded && loading && (
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
                  <CircularProgress size={24} />
                  <Message id="EditServerPropertiesGetting" />
                </Box>
              )}
              {succeeded && !loading && (
                <>
                  <Alert id="editServerPropertiesSuccess" severity="success" sx={{ mb: 2 }}>
                    <AlertTitle><Message id="Success" elementId="editSuccessTitle" /></AlertTitle>
                    <Message id="EditServerPropertiesResultSuccess" values={{ server: target }} />
                    <div>[Message]</div>
                    {messages.map((line, index) => <div key={index} className="resultMessage">{line}</div>)}
                  </Alert>
                  {reloaded && (
                    <>
                      <GeneralCard record={reloaded} strategyOnly />
                      <FailoverCard failover={reloaded.policies?.failover} infoMarks={false} />
                    </>
                  )}
                </>
              )}
            </Box>
          )}
        </Box>
      </DialogContent>
      <DialogActions>
        {step === 'edit' ? (
          <>
            <Button id="editServerPropertiesCancel" disabled={loading} onClick={close}><Message id="Cancel" elementId="editCancelText" /></Button>
            <Button
              id="editServerPropertiesExecute"
              variant="contained"
              disabled={loading || errors.length > 0 || !changed}
              onClick={() => void execute()}
            >
              <Message id="Execute" elementId="editExecuteText" />
            </Button>
          </>
        ) : (
          <>
            <Button id="editServerPropertiesContinue" disabled={loading} onClick={proceed}>
              <Message id="EditServerPropertiesContinue" />
            </Button>
            <Button id="editServerPropertiesClose" variant="contained" disabled={loading} onClick={close}>
              <Message id="Close" elementId="editCloseText" />
            </Button>
          </>
        )}
      </DialogActions>
    </DraggableDialog>
  );
}
