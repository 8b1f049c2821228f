// Edits the shutdown strategy and the failover policies of one server and shows the result.
import DialogContent from '@mui/material/DialogContent';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';

export interface EditServerPropertiesDialogProps {
  open: boolean;
  server?: string;
  onCancel: () => void;
}

export function EditServerPropertiesDialog({ open, onCancel }: EditServerPropertiesDialogProps) {
  return (
    <DraggableDialog open={open} onClose={onCancel} title={<Message id="EditServerPropertiesHeader" />}>
      <DialogContent />
    </DraggableDialog>
  );
}
