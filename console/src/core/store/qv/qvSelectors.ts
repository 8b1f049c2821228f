// Readers of the cluster picture.
import { createSelector } from '@reduxjs/toolkit';
import type { ServerRecord } from '../../api/types';
import type { RootState } from '../appThunk';

export const SOLO_EDITION_NAME = 'Quorvane Solo Edition for Linux';

export const allSystemsSelector = (state: RootState) => state.qv.systems;
export const systemOrderSelector = (state: RootState) => state.qv.systemOrder;
export const allStatusSelector = (state: RootState) => state.qv.allStatus;
export const logSelector = (state: RootState) => state.qv.allLogs;
export const commpathsSelector = (state: RootState) => state.qv.allCommpaths;
export const serverPropertySelector = (state: RootState) => state.qv.allServerProperty;
export const editServerPropertySelector = (state: RootState) => state.qv.editServerProperties;
export const resourceTagsSelector = (state: RootState) => state.qv.allResourceTags;
export const resourceHierarchySelector = (state: RootState) => state.qv.allResourceHierarchy;
export const resourcePropertySelector = (state: RootState) => state.qv.allResourceProperty;
export const kitListSelector = (state: RootState) => state.qv.kitList;
export const loadingSelector = (state: RootState) => state.qv.loading > 0;
/** Changes after every finished status refresh, also one that changed nothing. */
export const statusRefreshesSelector = (state: RootState) => state.qv.statusRefreshes;
export const qvInfoSelector = (state: RootState) => state.qv.qvInfo;
export const isQVSOLO = (state: RootState) => state.qv.qvInfo?.qvname === SOLO_EDITION_NAME;
export const qvActionsSelector = (state: RootState) => state.qv.ResourceActions;
export const qvActionsProgressEventSelector = (state: RootState) => state.qv.ResourceActions.progressEvent;
export const qvActionsStatusSelector = (state: RootState) => state.qv.ResourceActions.status;

/** Known servers restricted to those signed in; an empty list stays as it is. */
export const systemsSelector = createSelector(
  [allSystemsSelector, (state: RootState) => state.user.signInProgress],
  (systems, progress) => (systems.length === 0 ? systems : systems.filter((s) => progress[s.name] === 'Authenticated')),
);

/** Every server named in any status record, a server's report about itself winning. */
export const allStatusSystemsSelector = createSelector([allStatusSelector], (allStatus) => {
  const result: ServerRecord[] = [];
  const position = new Map<string, number>();
  for (const [reporter, status] of Object.entries(allStatus)) {
    for (const record of status.systems) {
      const at = position.get(record.name);
      if (at === undefined) {
        position.set(record.name, result.length);
        result.push(record);
      } else if (record.name === reporter) {
        result[at] = record;
      }
    }
  }
  return result;
});

/** The servers above in the saved order, when that order names exactly them. */
export const allStatusSystemsOrderedSelector = createSelector(
  [allStatusSystemsSelector, systemOrderSelector],
  (systems, order) => {
    const names = systems.map((s) => s.name);
    if (order.length !== systems.length || !order.every((name) => names.includes(name))) return systems;
    return [...systems].sort((a, b) => order.indexOf(a.name) - order.indexOf(b.name));
  },
);
