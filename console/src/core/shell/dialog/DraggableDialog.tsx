// The shared dialog frame: modal, draggable by its title bar, counted while open.
import { CloseMark } from './CloseMark';
import Dialog, { type DialogProps } from '@mui/material/Dialog';
import DialogTitle from '@mui/material/DialogTitle';
import Paper, { type PaperProps } from '@mui/material/Paper';
import { useEffect, useId, useRef, type ReactNode } from 'react';
import Draggable from 'react-draggable';
import { useAppDispatch } from '../../store/hooks';
import { SurfaceTheme } from '../themes/SurfaceTheme';
import { decrementDialogGlobalOpen, incrementDialogGlobalOpen } from '../uiSlice';

function DraggablePaper({ handleId, ...props }: PaperProps & { handleId: string }) {
  const nodeRef = useRef<HTMLDivElement>(null);
  return (
    <Draggable nodeRef={nodeRef as React.RefObject<HTMLElement>} handle={`#${CSS.escape(handleId)}`} cancel='[class*="MuiDialogContent-root"]'>
      <Paper {...props} ref={nodeRef} sx={{ bgcolor: (theme) => theme.console.dialogBody, backgroundImage: 'none' }} />
    </Draggable>
  );
}

export interface DraggableDialogProps extends Omit<DialogProps, 'title' | 'onClose'> {
  open: boolean;
  title: ReactNode;
  onClose: () => void;
  /** Shows a close button in the title bar. */
  closeButton?: boolean;
  /** Disables that button, e.g. while a request of the dialog is pending. */
  closeDisabled?: boolean;
  titleId?: string;
}

export function DraggableDialog({
  open, title, onClose, closeButton = true, closeDisabled = false, titleId, children, ...rest
}: DraggableDialogProps) {
  const dispatch = useAppDispatch();
  const generatedId = useId();
  const handleId = titleId ?? `dialog-title-${generatedId}`;

  useEffect(() => {
    if (!open) return undefined;
    dispatch(incrementDialogGlobalOpen());
    return () => {
      dispatch(decrementDialogGlobalOpen());
    };
  }, [open, dispatch]);

  return (
    <Dialog
      open={open}
      onClose={onClose}
      aria-labelledby={handleId}
      PaperComponent={DraggablePaper as React.ComponentType<PaperProps>}
      PaperProps={{ handleId } as PaperProps}
      {...rest}
    >
      {/* The header's texts and close mark take the colours of the header's own surface. */}
      <SurfaceTheme>
        <DialogTitle
          id={handleId}
          sx={{ cursor: 'move', bgcolor: (theme) => theme.console.dialogHeader, color: 'text.primary', pr: closeButton ? 6 : 3 }}
        >
          {title}
          {closeButton && (
            <CloseMark onClick={onClose} disabled={closeDisabled} sx={{ position: 'absolute', right: 8, top: 8 }} />
          )}
        </DialogTitle>
      </SurfaceTheme>
      {children}
    </Dialog>
  );
}
