export { CreateCommPathDialog, type CommPathDialogProps } from './CreateCommPathDialog';
export { DeleteCommPathDialog } from './DeleteCommPathDialog';
export { CommPathPage } from './CommPathPage';
