// The cluster picture: servers, what each reports, paths, properties, kits and the running operation.
import { createSlice, isAnyOf, type UnknownAction } from '@reduxjs/toolkit';
import type { OperationStatus } from '../../api/statusLine';
import type { CommPath, ServerRecord, StatusRecord } from '../../api/types';
import {
  addOnlySystemNameFirst, clearEditServerProperties, clearStatus, setActionStatus, setEditServerProperties,
  setEditServerPropertiesInputValue, setProgressEvent,
} from './qvActions';
import { equal, identical, replaceMap, setIfChanged } from './keepUnchanged';
import * as thunks from './qvThunks';

export interface ResourceActionsState {
  server?: string;
  actionType?: string;
  tag?: string;
  status?: OperationStatus;
  progressEvent?: string;
}

export interface EditServerPropertiesState {
  template_server?: string;
  inputValues?: unknown;
  originalValues?: unknown;
  actionStatus?: 'EDIT' | 'INPROGRESS' | 'SUCCESS' | 'FAILED';
  result?: string;
  [member: string]: unknown;
}

export interface QvState {
  systems: ServerRecord[];
  systemOrder: string[];
  allStatus: Record<string, StatusRecord>;
  loading: number;
  allLogs: Record<string, unknown>;
  allCommpaths: Record<string, CommPath[]>;
  allServerProperty: Record<string, Record<string, unknown>>;
  allResourceTags: Record<string, string[]>;
  allResourceProperty: Record<string, Record<string, Record<string, unknown>>>;
  allResourceHierarchy: Record<string, unknown>;
  ResourceActions: ResourceActionsState;
  kitList: Record<string, { types: unknown[] }>;
  editServerProperties: EditServerPropertiesState;
  qvInfo: Record<string, unknown>;
  /** Finished status refreshes; counts even when the picture stayed the same. */
  statusRefreshes: number;
}

export const initialQvState: QvState = {
  systems: [],
  systemOrder: [],
  allStatus: {},
  loading: 0,
  allLogs: {},
  allCommpaths: {},
  allServerProperty: {},
  allResourceTags: {},
  allResourceProperty: {},
  allResourceHierarchy: {},
  ResourceActions: {},
  kitList: {},
  editServerProperties: {},
  qvInfo: {},
  statusRefreshes: 0,
};

/**
 * Adds the names not yet among the servers, in their order. Every discovered server reports the
 * whole list, so the known names are read once into a set rather than searched per name: on a
 * large cluster that search through the draft was the sign-in's costliest store update.
 */
function appendSystemNames(state: QvState, names: string[]) {
  const known = new Set(state.systems.map((system) => system.name));
  for (const name of names) {
    if (known.has(name)) continue;
    known.add(name);
    state.systems.push({ name });
  }
}

/** No server named yet, or the one named is `server`. */
const isEditing = (state: QvState, server: string) => {
  const editing = state.editServerProperties.template_server;
  return editing === undefined || editing === server;
};

const isQvAction = (suffix: string) => (action: UnknownAction): action is UnknownAction =>
  action.type.startsWith('qv/') && action.type.endsWith(suffix);

const qvSlice = createSlice({
  name: 'qv',
  initialState: initialQvState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(clearStatus, () => initialQvState)
      .addCase(setProgressEvent, (state, action) => {
        state.ResourceActions.progressEvent = action.payload;
      })
      .addCase(setActionStatus, (state, action) => {
        state.ResourceActions.status = action.payload;
      })
      .addCase(setEditServerProperties, (state, action) => {
        state.editServerProperties = { ...state.editServerProperties, ...action.payload };
      })
      .addCase(setEditServerPropertiesInputValue, (state, action) => {
        state.editServerProperties.inputValues = action.payload;
      })
      .addCase(clearEditServerProperties, (state) => {
        state.editServerProperties = {};
      })
      .addCase(addOnlySystemNameFirst, (state, action) => {
        const { server, stopped } = action.payload;
        const names = action.payload.names.length === 0 ? [server] : action.payload.names;
        appendSystemNames(state, names);
        const built: ServerRecord[] = names.map((name) => ({ name, state: stopped ? 'DEAD' : 'UNKNOWN' }));
        const existing = state.allStatus[server];
        if (!existing) {
          state.allStatus[server] = { systems: built, resources: [] };
        } else {
          const reported = new Map(existing.systems.map((entry) => [entry.name, entry.state]));
          for (const record of built) {
            if (reported.has(record.name)) record.state = reported.get(record.name);
          }
          existing.systems = built;
        }
      })
      .addCase(thunks.fetchAllSystems.fulfilled, (state, action) => {
        state.systems = action.payload;
      })
      .addCase(thunks.fetchOneNodeStatus.fulfilled, (state, action) => {
        const result = action.payload;
        if (!result) return;
        const server = result.system.name;
        appendSystemNames(state, result.status.systems.map((record) => record.name));
        state.allStatus[server] = result.status;
        setIfChanged(state.allCommpaths, server, result.commpaths ?? []);
      })
      .addCase(thunks.fetchOneNodeStatusExtra.fulfilled, (state, action) => {
        if (action.payload) state.allStatus[action.payload.system.name] = action.payload.status;
      })
      .addCase(thunks.fetchAllStatus.fulfilled, (state, action) => {
        const { entries, names, clearOrder } = action.payload;
        const allStatus: QvState['allStatus'] = {};
        const allCommpaths: QvState['allCommpaths'] = {};
        for (const entry of entries) {
          allStatus[entry.system.name] = entry.status;
          if (entry.commpaths) allCommpaths[entry.system.name] = entry.commpaths;
        }
        replaceMap(state, 'allStatus', allStatus, identical);
        replaceMap(state, 'allCommpaths', allCommpaths, equal);
        setIfChanged(state, 'systems', names.map((name) => ({ name })));
        if (clearOrder) state.systemOrder = [];
        state.statusRefreshes += 1;
      })
      .addCase(thunks.fetchAllStatusExtra.fulfilled, (state, action) => {
        const allStatus: QvState['allStatus'] = {};
        for (const entry of action.payload) allStatus[entry.system.name] = entry.status;
        replaceMap(state, 'allStatus', allStatus, identical);
      })
      .addCase(thunks.fetchLogs.fulfilled, (state, action) => {
        state.allLogs[action.meta.arg.server] = action.payload;
      })
      .addCase(thunks.fetchLogs.rejected, (state, action) => {
        state.allLogs[action.meta.arg.server] = '';
      })
      .addCase(thunks.fetchCommpaths.fulfilled, (state, action) => {
        state.allCommpaths[action.meta.arg] = action.payload;
      })
      .addCase(thunks.fetchCommpaths.rejected, (state, action) => {
        delete state.allCommpaths[action.meta.arg];
      })
      .addCase(thunks.fetchAllCommpaths.fulfilled, (state, action) => {
        state.allCommpaths = action.payload;
      })
      .addCase(thunks.createCommpath.fulfilled, (state, action) => {
        for (const { server, path } of action.payload) {
          state.allCommpaths[server] = [...(state.allCommpaths[server] ?? []), path];
        }
      })
      .addCase(thunks.fetchServerProperty.fulfilled, (state, action) => {
        state.allServerProperty[action.meta.arg] = action.payload;
      })
      .addCase(thunks.fetchServerProperty.rejected, (state, action) => {
        delete state.allServerProperty[action.meta.arg];
      })
      .addCase(thunks.fetchEditServerProperties.fulfilled, (state, action) => {
        const server = action.meta.arg;
        state.allServerProperty[server] = action.payload;
        // Only the server being edited fills the form; a late answer for another one would have
        // the dialog show and send that server's policies.
        if (!isEditing(state, server)) return;
        state.editServerProperties = {
          template_server: server,
          inputValues: action.payload.policies,
          originalValues: action.payload.policies,
          actionStatus: 'EDIT',
        };
      })
      .addCase(thunks.fetchEditServerProperties.rejected, (state, action) => {
        delete state.allServerProperty[action.meta.arg];
        if (isEditing(state, action.meta.arg)) state.editServerProperties = {};
      })
      .addCase(thunks.editServerProperties.pending, (state) => {
        state.editServerProperties.actionStatus = 'INPROGRESS';
      })
      .addCase(thunks.editServerProperties.fulfilled, (state, action) => {
        state.editServerProperties.actionStatus = 'SUCCESS';
        const message = typeof action.payload?.message === 'string' ? action.payload.message : '';
        state.editServerProperties.result = `${state.editServerProperties.result ?? ''}${message}\n`;
      })
      .addCase(thunks.editServerProperties.rejected, (state) => {
        state.editServerProperties.actionStatus = 'FAILED';
      })
      .addCase(thunks.fetchResourceTags.fulfilled, (state, action) => {
        state.allResourceTags[action.meta.arg] = action.payload;
      })
      .addCase(thunks.fetchResourceTags.rejected, (state, action) => {
        delete state.allResourceTags[action.meta.arg];
      })
      .addCase(thunks.fetchResourceProperty.fulfilled, (state, action) => {
        const { server } = action.meta.arg;
        state.allResourceProperty[server] = { ...(state.allResourceProperty[server] ?? {}), [action.payload.tag]: action.payload };
      })
      .addCase(thunks.fetchResourceProperty.rejected, (state, action) => {
        const { server, tag } = action.meta.arg;
        if (state.allResourceProperty[server]) delete state.allResourceProperty[server][tag];
      })
      .addCase(thunks.fetchResourceHierarchy.fulfilled, (state, action) => {
        state.allResourceHierarchy[action.meta.arg.server] = action.payload;
      })
      .addCase(thunks.resourceActions.pending, (state, action) => {
        const { server, actionType, tag } = action.meta.arg;
        state.ResourceActions = { server, actionType, tag, status: 'INPROGRESS', progressEvent: '' };
      })
      .addCase(thunks.resourceActions.fulfilled, (state, action) => {
        state.ResourceActions.status = action.payload.status;
      })
      .addCase(thunks.resourceActions.rejected, (state) => {
        state.ResourceActions.status = 'FAILED';
      })
      .addCase(thunks.fetchQVInfo.fulfilled, (state, action) => {
        state.qvInfo = action.payload;
      })
      .addCase(thunks.fetchQVInfo.rejected, (state) => {
        state.qvInfo = {};
      })
      .addCase(thunks.fetchKitList.fulfilled, (state, action) => {
        state.kitList[action.meta.arg] = action.payload;
      })
      .addCase(thunks.fetchSystemOrder.fulfilled, (state, action) => {
        state.systemOrder = action.payload;
      })
      .addCase(thunks.saveSystemOrder.fulfilled, (state, action) => {
        state.systemOrder = action.payload;
      })
      .addMatcher(isQvAction('/pending'), (state) => {
        state.loading += 1;
      })
      .addMatcher(isAnyOf(isQvAction('/fulfilled'), isQvAction('/rejected')), (state) => {
        state.loading = Math.max(0, state.loading - 1);
      });
  },
});

export const qvReducer = qvSlice.reducer;
