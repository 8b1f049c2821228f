// Create Dependency and Delete Dependency: choose a local server, a parent and a child, confirm,
// and see the node's answer. No stepper and no streamed output; the host's reload is awaited
// before success is shown, so the tree already has the new link.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import CircularProgress from '@mui/material/CircularProgress';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { useAppDispatch } from '../../core/store/hooks';
import { createDependency, deleteDependency } from '../../core/store/qv/qvThunks';
import { useResetAfterClose } from '../actions';
import type { DependencyMode } from './choices';
import { DependencyRows } from './DependencyRows';
import { DependencySelectForm } from './DependencySelectForm';
import { useDependencyForm } from './useDependencyForm';

export interface DependencyDialogProps {
  open: boolean;
  mode: DependencyMode;
  server?: string;
  tag?: string;
  onCancel: () => void;
  onReload: () => void | Promise<unknown>;
}

type DialogState = 'select' | 'confirm' | 'inprogress' | 'success' | 'failed';

/** Step number and key of each state, for the content's element id. */
const STEP_OF: Record<DialogState, [number, string]> = {
  select: [1, 'SELECT'], confirm: [2, 'CONFIRM'], inprogress: [3, 'INPROGRESS'], success: [4, 'RESULT'], failed: [4, 'RESULT'],
};

export function DependencyDialog({ open, mode, server: presetServer, tag, onCancel, onReload }: DependencyDialogProps) {
  const dispatch = useAppDispatch();
  const { form, servers, build, clear, pickServer, pickParent, pickChild } = useDependencyForm(mode);
  const [state, setState] = useState<DialogState>('select');
  const [refusal, setRefusal] = useState('');
  const verb = mode === 'create' ? 'Create' : 'Delete';
  const prefix = `${verb}Dependency`;
  const { server, parentResourceTag: parent, childResourceTag: child } = form.formValue;

  // Every opening starts from the host's presets: its server, its resource as the parent, no child.
  const presets = useRef({ presetServer, tag });
  presets.current = { presetServer, tag };
  useEffect(() => {
    if (!open) return;
    clear();
    setState('select');
    setRefusal('');
    build({ server: presets.current.presetServer ?? '', parent: presets.current.tag ?? '', child: '' });
  }, [open, clear, build]);

  useResetAfterClose(open, () => {
    clear();
    setState('select');
  });

  const run = async () => {
    setState('inprogress');
    setRefusal('');
    const thunk = mode === 'create' ? createDependency : deleteDependency;
    const outcome = await dispatch(thunk({ server, parent, child }));
    if (thunk.fulfilled.match(outcome)) {
      await onReload();
      setState('success');
    } else {
      setRefusal(outcome.error.message ?? '');
      setState('failed');
    }
  };

  const another = () => {
    build({ server, parent, child: '' });
    setState('select');
  };

  const button = (id: string, labelKey: string, onClick: () => void, options: { disabled?: boolean; primary?: boolean } = {}) => (
    <Button id={`${prefix}_${id}`} variant={options.primary ? 'contained' : 'outlined'} disabled={options.disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${prefix}_${id}Label`} />
    </Button>
  );

  const [stepNumber, stepKey] = STEP_OF[state];
  const inProgress = state === 'inprogress';
  const values = { parent_resource: parent, child_resource: child };

  return (
    <DraggableDialog
      open={open}
      id={`${prefix}Dialog`}
      titleId={`${prefix}_DialogTitle`}
      onClose={(...args: unknown[]) => {
        // Only the buttons and the title's close mark close it; never a click outside or Escape.
        const reason = args[1];
        if (reason === 'backdropClick' || reason === 'escapeKeyDown' || inProgress) return;
        onCancel();
      }}
      disableEscapeKeyDown
      closeButton={!inProgress}
      title={<Message id={prefix} elementId={`${prefix}_DialogTitleText`} />}
      maxWidth="md"
      fullWidth
    >
      <DialogContent>
        <Box id={`${prefix}_${stepNumber}_Dialog${stepKey}Content`} data-state={state === 'select' ? mode : state}>
          {state === 'select' && (
            <DependencySelectForm
              mode={mode}
              form={form}
              servers={servers}
              onPickServer={pickServer}
              onPickParent={pickParent}
              onPickChild={pickChild}
            />
          )}
          {state === 'confirm' && (
            <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
              <Typography><Message id={`Confirm${prefix}Message`} /></Typography>
              <DependencyRows parent={parent} child={child} />
              {mode === 'delete' && (
                <Alert id="ConfirmDeleteDependencyWarningAlert" severity="warning">
                  <AlertTitle><Message id="Warning" elementId="ConfirmDeleteDependencyWarningTitle" /></AlertTitle>
                  <Message id="ConfirmDeleteDependencyWarning" />
                </Alert>
              )}
            </Box>
          )}
          {inProgress && (
            <Box sx={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 2, py: 3 }}>
              <Message id={`${prefix}InProgressMessage`} values={values} />
              <CircularProgress size={64} />
            </Box>
          )}
          {(state === 'success' || state === 'failed') && (
            <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
              <Alert id={state === 'success' ? 'dependencyResultSuccess' : 'dependencyResultError'} severity={state === 'success' ? 'success' : 'error'}>
                <AlertTitle><Message id={state === 'success' ? 'Success' : 'Error'} elementId="dependencyResultTitle" /></AlertTitle>
                <Message id={`${prefix}${state === 'success' ? 'SuccessMessage' : 'FailedMessage'}`} elementId="dependencyResultText" />
                {state === 'failed' && refusal && (
                  <Typography id="dependencyResultDetail" variant="body2" sx={{ mt: 1, whiteSpace: 'pre-wrap' }}>{refusal}</Typography>
                )}
              </Alert>
              <DependencyRows parent={parent} child={child} />
            </Box>
          )}
        </Box>
      </DialogContent>
      <DialogActions>
        {state === 'select' && (
          <>
            {button('CancelButton', 'Cancel', onCancel)}
            {button('ConfirmButton', 'Confirm', () => setState('confirm'), { disabled: !server || !parent || !child, primary: true })}
          </>
        )}
        {state === 'confirm' && (
          <>
            {button('BackButton', 'Back', () => setState('select'))}
            {button('CancelButton', 'Cancel', onCancel)}
            {button('ExecuteButton', verb, () => void run(), { primary: true })}
          </>
        )}
        {(inProgress || state === 'success') && (
          <>
            {button('AnotherButton', `${verb}AnotherDependency`, another, { disabled: inProgress })}
            {button('CloseButton', 'Close', onCancel, { disabled: inProgress, primary: true })}
          </>
        )}
        {state === 'failed' && (
          <>
            {button('ReturnButton', `ReturnTo${prefix}`, () => setState('select'))}
            {button('CloseButton', 'Close', onCancel, { primary: true })}
          </>
        )}
      </DialogActions>
    </DraggableDialog>
  );
}
