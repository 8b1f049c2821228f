// A component whose code is fetched the first time it is drawn, or earlier through preload().
// Once fetched it is drawn directly, without passing through Suspense again; a failed fetch is
// reported as a ChunkLoadError, fetched again when the user retries.
import { createElement, lazy, type ComponentType } from 'react';

/**
 * The code of a page or dialog could not be fetched (network down, console replaced by a newer
 * build). retry() lets the next draw fetch again.
 */
export class ChunkLoadError extends Error {
  readonly retry: () => void;

  constructor(cause: unknown, retry: () => void = () => undefined) {
    super(cause instanceof Error ? cause.message : String(cause));
    this.name = 'ChunkLoadError';
    this.retry = retry;
  }
}

export type LazyComponent<P extends object> = ComponentType<P> & { preload: () => Promise<ComponentType<P>> };

export function lazyComponent<M, P extends object>(load: () => Promise<M>, pick: (module: M) => ComponentType<P>): LazyComponent<P> {
  let loaded: ComponentType<P> | undefined;
  let loading: Promise<ComponentType<P>> | undefined;

  // React keeps a lazy component's failure for good (so a failure is not fetched again and again
  // while drawing); a retry asked for by the user replaces it with a fresh one.
  const makeLazy = () => lazy<ComponentType<P>>(() => preload().then((component) => ({ default: component })));
  let pending = makeLazy();
  const retry = () => {
    if (!loaded) pending = makeLazy();
  };

  function preload() {
    loading ??= load().then(
      (module) => {
        loaded = pick(module);
        return loaded;
      },
      (failure: unknown) => {
        loading = undefined;
        throw new ChunkLoadError(failure, retry);
      },
    );
    return loading;
  }

  function Loaded(props: P) {
    return loaded ? createElement(loaded, props) : createElement(pending, props as never);
  }
  return Object.assign(Loaded, { preload });
}
