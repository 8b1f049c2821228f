// Creates one communication path in both directions between two servers.
import DialogContent from '@mui/material/DialogContent';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';

export interface CommPathDialogProps {
  open: boolean;
  /** Preset local server (create) or the server whose pairs are offered (delete). */
  server?: string;
  onCancel: () => void;
  onReload: () => void;
}

export function CreateCommPathDialog({ open, onCancel }: CommPathDialogProps) {
  return (
    <DraggableDialog open={open} onClose={onCancel} title={<Message id="CreateCommunicationPath" />}>
      <DialogContent />
    </DraggableDialog>
  );
}
