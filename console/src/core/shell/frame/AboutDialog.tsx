// Product name, console version and the maker's legal notice.
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Typography from '@mui/material/Typography';
import { Message } from '../../i18n/Message';
import { DraggableDialog } from '../dialog/DraggableDialog';
import { Logo } from '../Logo';
import { CONSOLE_VERSION } from '../version';

export function AboutDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  return (
    <DraggableDialog open={open} onClose={onClose} title={<Message id="AboutQVWMC" />} titleId="aboutDialogTitle">
      <DialogContent id="aboutDialog" sx={{ pt: 2 }}>
        <Logo height={36} />
        <Typography sx={{ mt: 2 }} id="guiVersion">
          <Message id="GUIVersion" />
          {` : ${CONSOLE_VERSION}`}
        </Typography>
        <Typography variant="body2" sx={{ mt: 1 }}>
          <Message id="LegalNotice" />
        </Typography>
      </DialogContent>
      <DialogActions>
        <Button id="aboutDialogClose" onClick={onClose}><Message id="Close" elementId="aboutDialogCloseText" /></Button>
      </DialogActions>
    </DraggableDialog>
  );
}
