// The two dialogs as the pages host them: their code loads the first time one is drawn.
import { lazy, Suspense } from 'react';
import type { EditPropertiesDialogProps } from './EditPropertiesDialog';
import type { ReorderPrioritiesDialogProps } from './ReorderPrioritiesDialog';

const EditDialog = lazy(() => import('./EditPropertiesDialog').then((module) => ({ default: module.EditPropertiesDialog })));
const ReorderDialog = lazy(() => import('./ReorderPrioritiesDialog').then((module) => ({ default: module.ReorderPrioritiesDialog })));

export function LazyEditPropertiesDialog(props: EditPropertiesDialogProps) {
  return <Suspense fallback={null}><EditDialog {...props} /></Suspense>;
}

export function LazyReorderPrioritiesDialog(props: ReorderPrioritiesDialogProps) {
  return <Suspense fallback={null}><ReorderDialog {...props} /></Suspense>;
}
