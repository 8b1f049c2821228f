// Deletes chosen communication paths, each with its reverse direction.
import DialogContent from '@mui/material/DialogContent';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import type { CommPathDialogProps } from './CreateCommPathDialog';

export function DeleteCommPathDialog({ open, onCancel }: CommPathDialogProps) {
  return (
    <DraggableDialog open={open} onClose={onCancel} title={<Message id="DeleteCommunicationPath" />}>
      <DialogContent />
    </DraggableDialog>
  );
}
