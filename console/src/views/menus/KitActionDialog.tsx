// Hosts a kit's own action dialog for one resource; shows an error dialog when the resource or
// its kit action is missing.
import Button from '@mui/material/Button';
import DialogActions from '@mui/material/DialogActions';
import DialogContent from '@mui/material/DialogContent';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { DraggableDialog } from '../../core/shell/dialog/DraggableDialog';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { useAppSelector } from '../../core/store/hooks';
import { allStatusSelector } from '../../core/store/qv/qvSelectors';
import { kitActionSupport } from './kitActions';

export interface KitActionDialogProps {
  open: boolean;
  server?: string;
  tag?: string;
  type?: string;
  onCancel: () => void;
  onReload: () => void;
}

export function KitActionDialog({ open, server, tag, type, onCancel, onReload }: KitActionDialogProps) {
  const allStatus = useAppSelector(allStatusSelector);
  const resource = server && tag ? allStatus[server]?.resources.find((r) => r.tag === tag) : undefined;
  const Action = resource ? kitActionSupport(resource.application ?? '', resource.resource ?? '').Action : undefined;
  if (!open) return null;
  if (resource && Action && type && server && tag) {
    return <Action open={open} server={server} resource={tag} type={type} onCancel={onCancel} onReload={onReload} />;
  }
  return (
    <DraggableDialog id="kitActionErrorDialog" open={open} onClose={onCancel} title={<Message id="Error" />} fullWidth maxWidth="md">
      <DialogContent>
        <ErrorList />
        <Typography><Message id="NoResourceError" /></Typography>
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}><Message id="Close" /></Button>
      </DialogActions>
    </DraggableDialog>
  );
}
