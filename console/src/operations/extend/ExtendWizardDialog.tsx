// The extend wizard: Select, Pre-Extend, Additional Settings, Confirm and Result, with the cancel
// confirmation shown in place of the wizard.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import IconButton from '@mui/material/IconButton';
import LinearProgress from '@mui/material/LinearProgress';
import Step from '@mui/material/Step';
import StepLabel from '@mui/material/StepLabel';
import Stepper from '@mui/material/Stepper';
import Typography from '@mui/material/Typography';
import CloseIcon from '@mui/icons-material/Close';
import SkipNextIcon from '@mui/icons-material/SkipNext';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { AdvancedStep } from './AdvancedStep';
import { ConfirmStep } from './ConfirmStep';
import { PreExtendStep } from './PreExtendStep';
import { ResultStep } from './ResultStep';
import { SelectStep } from './SelectStep';
import { EXTEND_STEP, useExtendWizard } from './useExtendWizard';

export interface ExtendResourceDialogProps {
  open: boolean;
  server?: string;
  resource?: string;
  handleDialogCancel: () => void;
  handleReload: () => void;
}

const STEPS = [
  { key: 'SELECT', labelKey: 'SelectServerAndResource' },
  { key: 'PREEXTEND', labelKey: 'PreExtend' },
  { key: 'ADVANCED', labelKey: 'OptionSetting' },
  { key: 'CONFIRM', labelKey: 'ConfirmForm' },
  { key: 'RESULT', labelKey: 'Result' },
];

export default function ExtendWizardDialog({ open, server, resource, handleDialogCancel, handleReload }: ExtendResourceDialogProps) {
  const wizard = useExtendWizard({ open, server, resource, onReload: handleReload });
  const msg = useMessageText();
  const { form, activeStep, busy, openCancel, setOpenCancel } = wizard;
  const finished = form.progressStatus === 'TERMINATED' && !busy;
  const succeeded = finished && form.actionStatus === 'SUCCESS';
  const candidates = wizard.remainingCandidates();
  const anotherExtendPossible = form.progressStatus === 'TERMINATED' ? candidates.length >= 1 : candidates.length >= 2;
  const presetsComplete = Boolean(form.initResource.server && form.initResource.tag);

  const entryErrors = Object.values(form.tagToKitFormValue).some((entry) => Object.values(entry.errors ?? {}).some((l) => l.length > 0));
  const wizardErrors = Object.keys(form.errors).length > 0;
  const blockingOverall = Object.values(form.tagToOverallError).some((error) => error.phase !== 'VALIDATE');
  const nextEnabled = (() => {
    switch (activeStep) {
      case EXTEND_STEP.SELECT:
        return !wizard.populating && form.templateResource.tag !== '' && form.targetServer !== '' && !wizardErrors;
      case EXTEND_STEP.PREEXTEND:
        return form.actionStatus === 'SUCCESS';
      case EXTEND_STEP.ADVANCED:
        return !wizardErrors && !entryErrors && !blockingOverall;
      default:
        return false;
    }
  })();
  const next = () => {
    if (activeStep === EXTEND_STEP.SELECT) void wizard.nextFromSelect();
    else if (activeStep === EXTEND_STEP.PREEXTEND) void wizard.nextFromPreExtend();
    else if (activeStep === EXTEND_STEP.ADVANCED) void wizard.nextFromAdvanced();
  };

  const preExtendMark = activeStep === EXTEND_STEP.PREEXTEND && form.progressStatus !== 'EXECUTING' ? form.actionStatus : undefined;
  const resultMark = activeStep === EXTEND_STEP.RESULT && finished ? form.actionStatus : undefined;

  const button = (id: string, labelKey: string, onClick: () => void, options: { disabled?: boolean; primary?: boolean } = {}) => (
    <Button id={id} variant={options.primary ? 'contained' : 'outlined'} disabled={options.disabled} onClick={onClick}>
      <Message id={labelKey} elementId={`${id}Label`} />
    </Button>
  );

  const actions = openCancel ? (
    <>
      {button('extendBackToEditingButton', 'BackToEditing', () => setOpenCancel(false))}
      {button('extendExitEditingButton', 'ExitEditing', handleDialogCancel, { primary: true })}
    </>
  ) : activeStep === EXTEND_STEP.RESULT ? (
    <>
      {button('extendAnotherResourceButton', 'ExtendAnotherResource', wizard.restart, { disabled: busy || (presetsComplete && succeeded) })}
      {button('extendToAnotherServerButton', 'ExtendToAnotherServer', wizard.restart, {
        disabled: busy || !succeeded || candidates.length === 0, primary: true,
      })}
      <Box sx={{ flexGrow: 1 }} />
      {button('extendCloseButton', 'Close', () => (succeeded ? handleDialogCancel() : setOpenCancel(true)), { disabled: busy })}
    </>
  ) : (
    <>
      {button('extendBackButton', 'Back', wizard.back, { disabled: busy || activeStep === EXTEND_STEP.SELECT })}
      {button('extendNextButton', 'Next', next, { disabled: busy || !nextEnabled, primary: true })}
      <Box sx={{ flexGrow: 1 }} />
      {button('extendCancelButton', 'Cancel', () => setOpenCancel(true), { disabled: busy })}
      {button('extendExecuteButton', 'Execute', () => void wizard.execute(), { disabled: busy || activeStep !== EXTEND_STEP.CONFIRM, primary: true })}
    </>
  );

  const content = (() => {
    switch (activeStep) {
      case EXTEND_STEP.SELECT: return <SelectStep wizard={wizard} />;
      case EXTEND_STEP.PREEXTEND: return <PreExtendStep wizard={wizard} />;
      case EXTEND_STEP.ADVANCED: return <AdvancedStep wizard={wizard} />;
      case EXTEND_STEP.CONFIRM: return <ConfirmStep wizard={wizard} />;
      default: return <ResultStep wizard={wizard} finished={finished} candidatesLeft={candidates.length > 0} />;
    }
  })();

  return (
    <DraggableDialog
      id="ExtendResourceDialog"
      open={open}
      onClose={() => undefined}
      closeButton={false}
      titleId="ExtendResourceDialogTitle"
      fullWidth
      maxWidth="xl"
      title={
        <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between' }}>
          <Message id="Extend" elementId="ExtendResourceDialogTitleText" />
          <IconButton aria-label={msg('Close')} id="extendDialogCloseButton" size="small" disabled={busy} onClick={() => setOpenCancel(true)}>
            <CloseIcon />
          </IconButton>
        </Box>
      }
    >
      <Box sx={{ height: 4 }}>{busy && <LinearProgress id="extendDialogBusy" />}</Box>
      <DialogContent>
        {openCancel ? (
          <Box id="extendCancelConfirmation">
            <Typography variant="h6"><Message id="Extend" elementId="extendCancelTitle" /></Typography>
            <Typography><Message id="ExtendCancelMessage1" /></Typography>
            <Typography><Message id="ExtendCancelMessage2" /></Typography>
          </Box>
        ) : (
          <>
            <Stepper activeStep={activeStep} alternativeLabel sx={{ mb: 2 }}>
              {STEPS.map((step, index) => {
                const mark = index === EXTEND_STEP.PREEXTEND ? preExtendMark : index === EXTEND_STEP.RESULT ? resultMark : undefined;
                return (
                  <Step key={step.key} completed={index < activeStep || mark === 'SUCCESS'}>
                    <StepLabel error={mark === 'FAILED'}><Message id={step.labelKey} elementId={`extendStep${step.key}`} /></StepLabel>
                  </Step>
                );
              })}
              {anotherExtendPossible && (
                <Step key="EXTEND" active={false} completed={false} disabled>
                  <StepLabel icon={<SkipNextIcon color="disabled" />}><Message id="Extend" elementId="extendStepAnother" /></StepLabel>
                </Step>
              )}
            </Stepper>
            <Box id={`Extend_${activeStep + 1}_Dialog${STEPS[activeStep].key}Content`}>{content}</Box>
          </>
        )}
      </DialogContent>
      <DialogActions>{actions}</DialogActions>
    </DraggableDialog>
  );
}
