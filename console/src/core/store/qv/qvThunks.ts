// Asynchronous actions of the cluster picture.
import * as api from '../../api';
import { statusLineStatus } from '../../api/statusLine';
import type { CommPath, ProgressHandler } from '../../api/types';
import { expireTokenAndRole } from '../../auth/sessionThunks';
import { notifyFailure } from '../../notifications/notify';
import { readItem, removeItem, writeItem } from '../../storage/browserStorage';
import { SYSTEM_ORDER } from '../../storage/keys';
import { createAppAsyncThunk, type AppDispatch, type RootState } from '../appThunk';
import { kitIdentityOf } from './kitIdentity';
import { setProgressEvent } from './qvActions';
import { clusterStatusWalk, fetchOneStatus, serverListWalk, type StatusRequests, type WalkEffects } from './walks';

function walkEffects(dispatch: AppDispatch, state: RootState): WalkEffects {
  const progress = state.user.signInProgress;
  return {
    notify: (key, failure, server) => notifyFailure(dispatch, key, failure, server),
    expire: (server) => void dispatch(expireTokenAndRole(server)),
    signingIn: new Set(Object.keys(progress).filter((server) => progress[server] === 'SigningIn')),
  };
}

function statusRequests(dispatch: AppDispatch, state: RootState): StatusRequests {
  return { ...walkEffects(dispatch, state), getStatus: api.getStatus, getNetworks: api.getNetworks };
}

/** Reports a failure and rejects the action with its message. */
function failWith(dispatch: AppDispatch, key: string, failure: unknown, server: string): never {
  notifyFailure(dispatch, key, failure, server);
  throw failure;
}

export const fetchAllSystems = createAppAsyncThunk('qv/fetchAllSystems', async (server: string, { dispatch, getState }) =>
  serverListWalk(server, { ...walkEffects(dispatch, getState()), getSystems: (name) => api.getSystems(name) }));

export const fetchOneNodeStatus = createAppAsyncThunk(
  'qv/fetchOneNodeStatus',
  async ({ server, token }: { server: string; token?: string }, { dispatch, getState }) =>
    fetchOneStatus(server, { token }, statusRequests(dispatch, getState())),
);

export const fetchOneNodeStatusExtra = createAppAsyncThunk(
  'qv/fetchOneNodeStatusExtra',
  async ({ server, token }: { server: string; token?: string }, { dispatch, getState }) =>
    fetchOneStatus(server, { token, kitState: true }, statusRequests(dispatch, getState())),
);

const sameNames = (a: string[], b: string[]) => a.length === b.length && a.every((name) => b.includes(name));

export const fetchAllStatus = createAppAsyncThunk('qv/fetchAllStatus', async (primary: string, { dispatch, getState }) => {
  const state = getState();
  const known = state.qv.systems.map((system) => system.name);
  const entries = await clusterStatusWalk(primary, known, false, statusRequests(dispatch, state));
  const names: string[] = [];
  for (const entry of entries) {
    for (const record of entry.status.systems) if (!names.includes(record.name)) names.push(record.name);
  }
  const order = getState().qv.systemOrder;
  const clearOrder = order.length > 0 && !sameNames(order, names);
  if (clearOrder) removeItem(SYSTEM_ORDER);
  return { entries, names, clearOrder };
});

export const fetchAllStatusExtra = createAppAsyncThunk('qv/fetchAllStatusExtra', async (primary: string, { dispatch, getState }) => {
  const state = getState();
  const known = state.qv.systems.map((system) => system.name);
  return clusterStatusWalk(primary, known, true, statusRequests(dispatch, state));
});

export const fetchLogs = createAppAsyncThunk(
  'qv/fetchLogs',
  async ({ server, lines }: { server: string; lines?: number }, { dispatch }) => {
    try {
      return await api.getLog(server, lines);
    } catch (failure) {
      return failWith(dispatch, 'FetchLogFailed', failure, server);
    }
  },
);

export const fetchCommpaths = createAppAsyncThunk('qv/fetchCommpaths', async (server: string, { dispatch }) => {
  try {
    return await api.getNetworks(server);
  } catch (failure) {
    return failWith(dispatch, 'FetchNetFailed', failure, server);
  }
});

export const fetchAllCommpaths = createAppAsyncThunk('qv/fetchAllCommpaths', async (servers: string[], { dispatch }) => {
  const collected: Record<string, CommPath[]> = {};
  for (const server of servers) {
    try {
      collected[server] = await api.getNetworks(server);
    } catch (failure) {
      notifyFailure(dispatch, 'FetchNetFailed', failure, server);
    }
  }
  return collected;
});

export interface NewPathInput {
  localServer: string;
  remoteServer: string;
  localIp: string;
  remoteIp: string;
  priority: number | string;
}

export const createCommpath = createAppAsyncThunk('qv/createCommpath', async (input: NewPathInput, { dispatch }) => {
  const { localServer, remoteServer, localIp, remoteIp, priority } = input;
  const created: { server: string; path: CommPath }[] = [];
  const steps = [
    { server: localServer, path: { local_ip: localIp, remote_ip: remoteIp, priority, sys: remoteServer } },
    { server: remoteServer, path: { local_ip: remoteIp, remote_ip: localIp, priority, sys: localServer } },
  ];
  for (const step of steps) {
    try {
      created.push({ server: step.server, path: await api.createCommPath(step.server, step.path) });
    } catch (failure) {
      return failWith(dispatch, 'CreateCommPathFailed', failure, step.server);
    }
  }
  return created;
});

export interface PathEnd {
  server: string;
  remoteServer: string;
  localIp: string;
  remoteIp: string;
}

export const removeCommpaths = createAppAsyncThunk(
  'qv/removeCommpaths',
  async ({ local, remote }: { local: PathEnd; remote?: PathEnd }, { dispatch }) => {
    for (const end of remote ? [local, remote] : [local]) {
      try {
        await api.deleteCommPath(end.server, end.remoteServer, end.localIp, end.remoteIp);
      } catch (failure) {
        return failWith(dispatch, 'DeleteCommPathFailed', failure, end.server);
      }
    }
    return undefined;
  },
);

export const fetchServerProperty = createAppAsyncThunk('qv/fetchServerProperty', async (server: string, { dispatch }) => {
  try {
    const serverAnswer = await api.getServer(server);
    const productAnswer = await api.getProductInfo(server);
    return { ...serverAnswer, ...productAnswer };
  } catch (failure) {
    return failWith(dispatch, 'FetchServerPropertyFailed', failure, server);
  }
});

export const fetchEditServerProperties = createAppAsyncThunk(
  'qv/fetchEditServerProperties',
  async (server: string, { dispatch }) => {
    try {
      return await api.getServer(server);
    } catch (failure) {
      return failWith(dispatch, 'FetchEditServerPropertiesFailed', failure, server);
    }
  },
);

export const editServerProperties = createAppAsyncThunk(
  'qv/editServerProperties',
  async ({ server, policy, body }: { server: string; policy: string; body: unknown }, { dispatch }) => {
    try {
      return await api.patchServerPolicy(server, policy, body);
    } catch (failure) {
      return failWith(dispatch, 'EditServerPropertiesFailed', failure, server);
    }
  },
);

export const fetchResourceTags = createAppAsyncThunk('qv/fetchResourceTags', async (server: string, { dispatch }) => {
  try {
    const answer = (await api.getInstances(server, 'tag')) as { resources?: { tag?: unknown }[] };
    return (answer.resources ?? []).map((resource) => resource.tag).filter((tag): tag is string => typeof tag === 'string');
  } catch (failure) {
    return failWith(dispatch, 'FetchResourceTagsFailed', failure, server);
  }
});

export const fetchResourceProperty = createAppAsyncThunk(
  'qv/fetchResourceProperty',
  async ({ server, tag }: { server: string; tag: string }, { dispatch }) => {
    try {
      const answer = await api.getResource(server, tag);
      const kitProperties = (answer.kit_properties && typeof answer.kit_properties === 'object'
        ? { ...(answer.kit_properties as Record<string, unknown>) } : {}) as Record<string, unknown>;
      kitProperties.ark_id = kitIdentityOf(String(answer.application), String(answer.resource));
      return { ...answer, kit_properties: kitProperties } as unknown as Record<string, unknown> & { tag: string };
    } catch (failure) {
      return failWith(dispatch, 'FetchResourcePropertyFailed', failure, server);
    }
  },
);

export const fetchResourceHierarchy = createAppAsyncThunk(
  'qv/fetchResourceHierarchy',
  async ({ server, tag }: { server: string; tag?: string }, { dispatch }) => {
    try {
      return (await api.getResourceHierarchy(server, tag)).resource_hierarchies;
    } catch (failure) {
      return failWith(dispatch, 'FetchResourceHierarchyFailed', failure, server);
    }
  },
);

export const createDependency = createAppAsyncThunk(
  'qv/createDependency',
  async ({ server, parent, child }: { server: string; parent: string; child: string }) =>
    api.createDependency(server, parent, child),
);

export const deleteDependency = createAppAsyncThunk(
  'qv/deleteDependency',
  async ({ server, parent, child }: { server: string; parent: string; child: string }) =>
    api.deleteDependency(server, parent, child),
);

export type ResourceActionType = 'InService' | 'OutOfService' | 'Unextend' | 'DeleteResource' | 'ResourceAction';

export interface ResourceActionInput {
  server: string;
  tag: string;
  actionType: ResourceActionType;
  body?: Record<string, unknown>;
  actionName?: string;
}

export const resourceActions = createAppAsyncThunk(
  'qv/resourceActions',
  async ({ server, tag, actionType, body, actionName }: ResourceActionInput, { dispatch }) => {
    dispatch(setProgressEvent(''));
    const onProgress: ProgressHandler = (text) => dispatch(setProgressEvent(text));
    let text: string;
    switch (actionType) {
      case 'InService':
        text = await api.postResourcesOperation(server, 'restore', body, onProgress);
        break;
      case 'OutOfService':
        text = await api.postResourcesOperation(server, 'remove', body, onProgress);
        break;
      case 'DeleteResource':
        text = await api.deleteHierarchies(server, (body?.roots as string[] | undefined) ?? [], onProgress);
        break;
      case 'Unextend':
        text = await api.postResourceOperation(server, tag, 'unextend', body, undefined, onProgress);
        break;
      default:
        text = await api.postResourceOperation(server, tag, 'action', body, actionName, onProgress);
    }
    dispatch(setProgressEvent(text));
    return { server, tag, text, status: statusLineStatus(text) };
  },
);

export const fetchQVInfo = createAppAsyncThunk('qv/fetchQVInfo', async (server: string, { dispatch }) => {
  try {
    return await api.getProductInfo(server);
  } catch (failure) {
    return failWith(dispatch, 'FetchQVInfoFailed', failure, server);
  }
});

export const fetchKitList = createAppAsyncThunk('qv/fetchKitList', async (server: string, { dispatch }) => {
  try {
    return { types: (await api.getTypes(server)).types ?? [] };
  } catch (failure) {
    return failWith(dispatch, 'FetchKitListFailed', failure, server);
  }
});

/** The saved server order; anything but a list of names counts as none. */
export function parseSystemOrder(text: string | null): string[] {
  if (!text) return [];
  try {
    const parsed = JSON.parse(text) as unknown;
    return Array.isArray(parsed) ? parsed.filter((name): name is string => typeof name === 'string') : [];
  } catch {
    return [];
  }
}

export const fetchSystemOrder = createAppAsyncThunk('qv/fetchSystemOrder', async () => parseSystemOrder(readItem(SYSTEM_ORDER)));

export const saveSystemOrder = createAppAsyncThunk('qv/saveSystemOrder', async (names: string[]) => {
  writeItem(SYSTEM_ORDER, JSON.stringify(names));
  return names;
});
