// Dialogs whose code is fetched on their first opening (put them inside <OnceOpened>). A failed
// fetch is reported (the page stays as it is) and fetched again at the next opening.
import { Component, Suspense, type ComponentType, type ReactNode } from 'react';
import { ChunkLoadError, lazyComponent } from '../../app/lazyComponent';
import { notifyFailure } from '../../notifications/notify';
import { useAppDispatch } from '../../store/hooks';

interface LazyDialogProps {
  open: boolean;
  onFailure: (failure: ChunkLoadError) => void;
  children: ReactNode;
}

interface State {
  failure?: unknown;
}

export class LazyDialog extends Component<LazyDialogProps, State> {
  state: State = {};

  static getDerivedStateFromError(failure: unknown): State {
    return { failure };
  }

  componentDidCatch(failure: unknown) {
    if (failure instanceof ChunkLoadError) this.props.onFailure(failure);
  }

  componentDidUpdate(previous: LazyDialogProps) {
    const { failure } = this.state;
    if (failure instanceof ChunkLoadError && this.props.open && !previous.open) {
      failure.retry();
      this.setState({ failure: undefined });
    }
  }

  render() {
    const { failure } = this.state;
    if (failure === undefined) return <Suspense fallback={null}>{this.props.children}</Suspense>;
    // Passed on to the boundaries further out, as if this one were not there.
    if (!(failure instanceof ChunkLoadError)) throw failure;
    return null;
  }
}

/** What every lazily fetched dialog is given: whether it is open, its server and how to close it. */
export interface LazyDialogBaseProps {
  open: boolean;
  server?: string;
  onCancel: () => void;
}

/**
 * A dialog component fetched on its first drawing; a failed fetch becomes an error notification
 * ("LoadDialogFailed" for the dialog's server) and closes the dialog.
 */
export function lazyDialog<M, P extends LazyDialogBaseProps>(load: () => Promise<M>, pick: (module: M) => ComponentType<P>): ComponentType<P> {
  const Dialog = lazyComponent(load, pick);
  return function FetchedDialog(props: P) {
    const dispatch = useAppDispatch();
    const onFailure = (failure: ChunkLoadError) => {
      notifyFailure(dispatch, 'LoadDialogFailed', failure, props.server ?? '');
      props.onCancel();
    };
    return (
      <LazyDialog open={props.open} onFailure={onFailure}>
        <Dialog {...props} />
      </LazyDialog>
    );
  };
}
