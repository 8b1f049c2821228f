// The extend wizard as the menus and the create wizard open it: its code loads on first opening.
import { Suspense, lazy } from 'react';
import type { ExtendResourceDialogProps } from './ExtendWizardDialog';

const ExtendWizardDialog = lazy(() => import('./ExtendWizardDialog'));

export type { ExtendResourceDialogProps };

export function ExtendResourceDialog(props: ExtendResourceDialogProps) {
  return (
    <Suspense fallback={null}>
      <ExtendWizardDialog {...props} />
    </Suspense>
  );
}
