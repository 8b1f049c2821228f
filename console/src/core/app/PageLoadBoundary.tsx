// Keeps the frame standing when a page's code cannot be fetched: the page's place tells so and
// offers to try again. Any other fault of the page is not this boundary's business.
import Alert from '@mui/material/Alert';
import Button from '@mui/material/Button';
import { Component, type ReactNode } from 'react';
import { Message } from '../i18n/Message';
import { ChunkLoadError } from './lazyComponent';

interface State {
  failure?: unknown;
}

export class PageLoadBoundary extends Component<{ children: ReactNode }, State> {
  state: State = {};

  static getDerivedStateFromError(failure: unknown): State {
    return { failure };
  }

  private retry(failure: ChunkLoadError) {
    failure.retry();
    this.setState({ failure: undefined });
  }

  render() {
    const { failure } = this.state;
    if (failure === undefined) return this.props.children;
    // Passed on to the boundaries further out, as if this one were not there.
    if (!(failure instanceof ChunkLoadError)) throw failure;
    return (
      <Alert
        id="pageLoadFailed"
        severity="error"
        action={
          <Button color="inherit" size="small" id="pageLoadRetry" onClick={() => this.retry(failure)}>
            <Message id="LoadPageRetry" elementId="pageLoadRetryText" />
          </Button>
        }
      >
        <Message id="LoadPageFailed" />
        <div>[response]: {failure.message}</div>
      </Alert>
    );
  }
}
