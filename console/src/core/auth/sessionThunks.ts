// Token bookkeeping: expiring a refused token, restoring one from storage, learning the primary
// server's real name, and signing out.
import { getAuthRole, getUname } from '../api/authRequests';
import { notifyFailure } from '../notifications/notify';
import { rawItem, removeItem, writeRawItem } from '../storage/browserStorage';
import { createAppAsyncThunk, type AppDispatch } from '../store/appThunk';
import { copyTokenAndRoleState } from './userActions';

export const expireTokenAndRole = createAppAsyncThunk('user/expireTokenAndRole', async (server: string) => {
  removeItem(server);
  return server;
});

export const fetchRoleByToken = createAppAsyncThunk(
  'user/fetchRoleByToken',
  async ({ server, token }: { server: string; token: string }) => {
    const role = await getAuthRole(server, token);
    return { server, token, role };
  },
);

/** Copies the stored token item, the credentials and the progress to another server name. */
export function copyTokenAndRole(source: string, destination: string) {
  return (dispatch: AppDispatch) => {
    if (source !== destination) {
      const stored = rawItem(source);
      if (stored !== null) writeRawItem(destination, stored);
    }
    dispatch(copyTokenAndRoleState({ source, destination }));
  };
}

export const initialPrimaryServer = createAppAsyncThunk(
  'user/initialPrimaryServer',
  async (firstServer: string, { dispatch }) => {
    try {
      const hostName = await getUname(firstServer);
      dispatch(copyTokenAndRole(firstServer, hostName));
      return hostName;
    } catch (failure) {
      notifyFailure(dispatch, 'FetchUnameFailed', failure, firstServer);
      throw failure;
    }
  },
);

export const signOut = createAppAsyncThunk('user/signOut', async (servers: string[]) => {
  for (const server of servers) removeItem(server);
  return servers;
});
