// Starts dependent-field updates of a create form on the chosen server. A newer update under the
// same form name aborts the older one (and its HTTP requests) so only the latest answer is merged.
import { useCallback, useEffect, useRef } from 'react';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { createFormServerSelector } from './accessors';
import { asyncUpdateFormAndChoices, type DependentUpdateArgument } from './createFormSlice';

export interface UpdateHandle {
  abort: () => void;
  /** Settles when the update has finished, failed or been aborted. */
  done: Promise<unknown>;
}

export function useDependentFieldUpdater(): (updateFunc: DependentUpdateArgument['updateFunc'], formName: string, clearErrorFunc?: () => void) => UpdateHandle {
  const dispatch = useAppDispatch();
  const server = useAppSelector(createFormServerSelector);
  const running = useRef(new Map<string, { abort: () => void }>());

  useEffect(() => {
    const pending = running.current;
    return () => pending.forEach((update) => update.abort());
  }, []);

  return useCallback((updateFunc, formName, clearErrorFunc) => {
    running.current.get(formName)?.abort();
    const promise = dispatch(asyncUpdateFormAndChoices({ updateFunc, server, formName, clearErrorFunc }));
    running.current.set(formName, promise);
    const done = promise.finally(() => {
      if (running.current.get(formName) === promise) running.current.delete(formName);
    });
    return { abort: () => promise.abort(), done };
  }, [dispatch, server]);
}
