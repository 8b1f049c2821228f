// The create wizard, loaded the first time it opens.
import { lazy, Suspense } from 'react';
import type { CreateResourceDialogProps } from './CreateResourceDialog';

const Wizard = lazy(() => import('./CreateResourceDialog'));

export type { CreateResourceDialogProps };

export function CreateResourceDialog(props: CreateResourceDialogProps) {
  return (
    <Suspense fallback={null}>
      <Wizard {...props} />
    </Suspense>
  );
}
