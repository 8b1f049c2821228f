// The grid derived from the store: columns, rows (sorted), roll-up, and the server order drop.
import isEqual from 'lodash/isEqual';
import { useCallback, useMemo, useRef } from 'react';
import { useAppDispatch, useAppSelector, useAppStore } from '../../core/store/hooks';
import {
  allStatusSelector, allStatusSystemsOrderedSelector, commpathsSelector, isQVSOLO, systemOrderSelector,
} from '../../core/store/qv/qvSelectors';
import { saveSystemOrder } from '../../core/store/qv/qvThunks';
import { createHeaderItems } from './model/headerItems';
import { sameRows } from './model/resourceRows';
import { rollupStatus } from './model/rowStatus';
import { reorderServers } from './model/serverOrder';
import { sortRows } from './model/sortRows';
import { useFrameRows } from './useFrameRows';

const sameNames = (a: string[], b: string[]) => a.length === b.length && a.every((name, i) => name === b[i]);

/** The value of the previous render while `equal` holds between it and the new one. */
function useStableValue<T>(value: T, equal: (a: T, b: T) => boolean): T {
  const kept = useRef(value);
  if (kept.current !== value && !equal(kept.current, value)) kept.current = value;
  return kept.current;
}

export function useTreeGrid() {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  // A new picture that names the same servers in the same states keeps the columns and rows.
  const servers = useStableValue(useAppSelector(allStatusSystemsOrderedSelector), isEqual);
  // The same servers' same records in another order make the same rows.
  const allStatus = useStableValue(useAppSelector(allStatusSelector), sameRows);
  const commpaths = useAppSelector(commpathsSelector);
  const solo = useAppSelector(isQVSOLO);
  const sort = useAppSelector((state) => state.ui.resourceSort);
  const displayNameType = useAppSelector((state) => state.ui.displayNameType);
  const hidden = useAppSelector((state) => state.ui.resourceHidden);

  const headers = useMemo(() => createHeaderItems(servers, commpaths), [servers, commpaths]);
  // Rows follow the column order, not the servers' states: a server coming up keeps the rows.
  const serverNames = useStableValue(useMemo(() => servers.map((s) => s.name), [servers]), sameNames);
  const columns = useMemo(() => serverNames.map((name) => ({ name })), [serverNames]);
  // Built once per frame at most, in short slices: see useFrameRows.
  const rows = useFrameRows(columns, allStatus, solo);
  const sortedRows = useMemo(() => sortRows(rows, sort, displayNameType), [rows, sort, displayNameType]);
  const rollup = useMemo(() => rollupStatus(rows), [rows]);

  const onDropServer = useCallback((dragged: string, target: string) => {
    const state = store.getState();
    const names = allStatusSystemsOrderedSelector(state).map((s) => s.name);
    void dispatch(saveSystemOrder(reorderServers(systemOrderSelector(state), names, dragged, target)));
  }, [dispatch, store]);

  return { servers, headers, serverNames, rows, sortedRows, rollup, hidden, displayNameType, onDropServer };
}
