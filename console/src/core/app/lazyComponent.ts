// A component whose code is fetched the first time it is drawn, or earlier through preload().
// Once fetched it is drawn directly, without passing through Suspense again; a failed fetch is
// reported as a ChunkLoadError and tried afresh on the next draw.
import { createElement, lazy, type ComponentType } from 'react';

/** The code of a page or dialog could not be fetched (network down, console replaced by a newer build). */
export class ChunkLoadError extends Error {
  constructor(cause: unknown) {
    super(cause instanceof Error ? cause.message : String(cause));
    this.name = 'ChunkLoadError';
  }
}

export type LazyComponent<P extends object> = ComponentType<P> & { preload: () => Promise<ComponentType<P>> };

export function lazyComponent<M, P extends object>(load: () => Promise<M>, pick: (module: M) => ComponentType<P>): LazyComponent<P> {
  let loaded: ComponentType<P> | undefined;
  let loading: Promise<ComponentType<P>> | undefined;

  const preload = () => {
    loading ??= load().then(
      (module) => {
        loaded = pick(module);
        return loaded;
      },
      (failure: unknown) => {
        loading = undefined;
        throw new ChunkLoadError(failure);
      },
    );
    return loading;
  };

  // React keeps a lazy component's failure for good, so a failed one is replaced by a fresh one.
  const makeLazy = () =>
    lazy<ComponentType<P>>(() =>
      preload().then(
        (component) => ({ default: component }),
        (failure: unknown) => {
          pending = makeLazy();
          throw failure;
        },
      ),
    );
  let pending = makeLazy();

  function Loaded(props: P) {
    return loaded ? createElement(loaded, props) : createElement(pending, props as never);
  }
  return Object.assign(Loaded, { preload });
}
