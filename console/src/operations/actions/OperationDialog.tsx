// The frame every operation dialog shares: draggable title with its own close button, no close on
// backdrop or Escape, a busy bar whose space stays reserved, the vertical stepper column and the
// step content carrying "{prefix}_{n}_Dialog{KEY}Content".
import { CloseMark } from '../../core/shell/dialog/CloseMark';
import Box from '@mui/material/Box';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Divider from '@mui/material/Divider';
import Grid from '@mui/material/Grid';
import LinearProgress from '@mui/material/LinearProgress';
import Step from '@mui/material/Step';
import StepLabel from '@mui/material/StepLabel';
import Stepper from '@mui/material/Stepper';
import SkipNextIcon from '@mui/icons-material/SkipNext';
import type { ReactNode } from 'react';
import type { OperationStatus } from '../../core/api/statusLine';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';

export interface OperationStep {
  key: string;
  labelKey: string;
}

export interface OperationDialogProps {
  open: boolean;
  /** Prefix of the step content ids, e.g. "InService". */
  idPrefix: string;
  titleKey: string;
  steps: OperationStep[];
  activeStep: number;
  busy: boolean;
  /** Status of the operation; marks the last step when it is shown. */
  status?: OperationStatus;
  closeDisabled?: boolean;
  onClose: () => void;
  actions: ReactNode;
  children: ReactNode;
  maxWidth?: 'sm' | 'md' | 'lg' | 'xl';
  /** Element id of the dialog itself. */
  dialogId?: string;
  /** Keeps the content mounted while the dialog is hidden. */
  keepMounted?: boolean;
  /** Leaves the title's close button out. */
  closeHidden?: boolean;
  /** A follow-up named after the last step, never active (drawn faded with a skip mark). */
  announcedStep?: OperationStep;
}

export const stepContentId = (prefix: string, index: number, key: string) => `${prefix}_${index + 1}_Dialog${key}Content`;

/** Whether the last step is marked completed, failed or neither. */
export function lastStepMark(status: OperationStatus | undefined, busy: boolean): 'completed' | 'failed' | undefined {
  if (busy) return undefined;
  if (status === 'SUCCESS') return 'completed';
  if (status === 'FAILED') return 'failed';
  return undefined;
}

export function OperationDialog({
  open, idPrefix, titleKey, steps, activeStep, busy, status, closeDisabled = false, onClose, actions, children, maxWidth = 'md',
  dialogId, keepMounted, closeHidden = false, announcedStep,
}: OperationDialogProps) {
  const last = steps.length - 1;
  const mark = activeStep === last ? lastStepMark(status, busy) : undefined;
  const step = steps[activeStep] ?? steps[0];
  // Only the title's button and the dialog's own buttons close it: never the backdrop or Escape.
  const closeFromDialog = (_event?: unknown, reason?: string) => {
    if (reason === 'backdropClick' || reason === 'escapeKeyDown') return;
    if (!closeDisabled) onClose();
  };
  return (
    <DraggableDialog
      open={open}
      onClose={closeFromDialog}
      closeButton={false}
      titleId={`${idPrefix}_DialogTitle`}
      fullWidth
      maxWidth={maxWidth}
      id={dialogId}
      keepMounted={keepMounted}
      title={
        <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between' }}>
          <Message id={titleKey} elementId={`${idPrefix}_DialogTitleText`} />
          {!closeHidden && (
            <CloseMark id={`${idPrefix}_DialogCloseButton`} onClick={() => onClose()} disabled={closeDisabled} size="small" />
          )}
        </Box>
      }
    >
      <Box sx={{ height: 4 }}>{busy && <LinearProgress id={`${idPrefix}_DialogBusy`} />}</Box>
      <DialogContent>
        <Grid container spacing={1} wrap="nowrap">
          <Grid size={2}>
            <Stepper activeStep={activeStep} orientation="vertical">
              {steps.map((entry, index) => (
                <Step key={entry.key} completed={index < activeStep || (index === last && mark === 'completed')}>
                  <StepLabel error={index === last && mark === 'failed'}>
                    <Message id={entry.labelKey} elementId={`${idPrefix}_Step${entry.key}`} />
                  </StepLabel>
                </Step>
              ))}
              {announcedStep && (
                <Step key={announcedStep.key} active={false} completed={false} disabled>
                  <StepLabel icon={<SkipNextIcon color="disabled" />}>
                    <Message id={announcedStep.labelKey} elementId={`${idPrefix}_Step${announcedStep.key}`} />
                  </StepLabel>
                </Step>
              )}
            </Stepper>
          </Grid>
          <Grid size={1} sx={{ display: 'flex', justifyContent: 'center' }}>
            <Divider orientation="vertical" />
          </Grid>
          <Grid size={9} sx={{ minWidth: 0 }}>
            <Box id={stepContentId(idPrefix, activeStep, step.key)}>{children}</Box>
          </Grid>
        </Grid>
      </DialogContent>
      <DialogActions>{actions}</DialogActions>
    </DraggableDialog>
  );
}
