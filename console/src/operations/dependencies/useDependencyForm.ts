// The dependency dialogs' form record in the ui store (one per dialog) and the picks that follow a
// change of server: opening builds it from the host's presets, changes go through the choice rules.
import { useCallback, useRef } from 'react';
import { uiActions, type DependencyForm } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import { allStatusSelector, systemsSelector } from '../../core/store/qv/qvSelectors';
import { buildForm, changeParent, changeServer, type DependencyMode, type DependencySelection, type Pick } from './choices';

export function useDependencyForm(mode: DependencyMode) {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const form = useAppSelector((state) => (mode === 'create' ? state.ui.dependencyCreateForm : state.ui.dependencyDeleteForm));
  const servers = useAppSelector(systemsSelector).map((system) => system.name);
  const lastParent = useRef<Pick>();
  const lastChild = useRef<Pick>();

  const write = useCallback((next: DependencyForm) => {
    dispatch(mode === 'create' ? uiActions.setDependencyCreateForm(next) : uiActions.setDependencyDeleteForm(next));
  }, [dispatch, mode]);

  const clear = useCallback(() => {
    dispatch(mode === 'create' ? uiActions.clearDependencyCreateForm() : uiActions.clearDependencyDeleteForm());
    lastParent.current = undefined;
    lastChild.current = undefined;
  }, [dispatch, mode]);

  /** (Re)builds the form from a selection, on the cluster as it is now. */
  const build = useCallback((initial: Partial<DependencySelection>) => {
    const state = store.getState();
    const names = systemsSelector(state).map((system) => system.name);
    const next = buildForm(mode, allStatusSelector(state), names, initial);
    const { server, parentResourceTag, childResourceTag } = next.formValue;
    lastParent.current = parentResourceTag ? { server, tag: parentResourceTag } : undefined;
    lastChild.current = childResourceTag ? { server, tag: childResourceTag } : undefined;
    write(next);
  }, [store, mode, write]);

  const pickServer = (server: string) => {
    if (server === form.formValue.server) return;
    write(changeServer(mode, allStatusSelector(store.getState()), server, lastParent.current, lastChild.current));
  };

  const pickParent = (parent: string) => {
    lastParent.current = { server: form.formValue.server, tag: parent };
    write(changeParent(mode, allStatusSelector(store.getState()), form, parent));
  };

  const pickChild = (child: string) => {
    lastChild.current = { server: form.formValue.server, tag: child };
    write({ ...form, formValue: { ...form.formValue, childResourceTag: child } });
  };

  return { form, servers, build, clear, pickServer, pickParent, pickChild };
}
