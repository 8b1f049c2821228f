// Asked before the wizard is left: back to the (unchanged) wizard, or exit.
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';

export interface CancelConfirmationProps {
  open: boolean;
  onBack: () => void;
  onExit: () => void;
}

export function CancelConfirmation({ open, onBack, onExit }: CancelConfirmationProps) {
  return (
    <DraggableDialog
      open={open}
      id="CreateResourceCancelDialog"
      titleId="CreateResourceCancel_DialogTitle"
      title={<Message id="CreateResource" elementId="CreateResourceCancel_DialogTitleText" />}
      closeButton={false}
      onClose={() => undefined}
      maxWidth="sm"
      fullWidth
    >
      <DialogContent>
        <Typography><Message id="CreateResourceCancelMessage1" /></Typography>
        <Typography><Message id="CreateResourceCancelMessage2" /></Typography>
      </DialogContent>
      <DialogActions>
        <Button id="createBackToEditingButton" variant="outlined" onClick={onBack}><Message id="BackToEditing" elementId="createBackToEditingLabel" /></Button>
        <Button id="createExitEditingButton" variant="contained" onClick={onExit}><Message id="ExitEditing" elementId="createExitEditingLabel" /></Button>
      </DialogActions>
    </DraggableDialog>
  );
}
