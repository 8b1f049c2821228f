// Signing in: to one server, from the sign-in page to the whole cluster, restoring a kept
// sign-in, and adding a remote server with its own sign-in.
import { getAuthRole, getSystems, getUname, postAuth } from '../api/authRequests';
import { afterProgressUpdates } from '../api/client';
import { ApiError, SignInError, errorKey, failureMessage, isClusterStopped, isRefusedToken, isUnreachable } from '../api/errors';
import type { SystemsAnswer } from '../api/types';
import { addError } from '../notifications/notificationsSlice';
import { notifyFailure } from '../notifications/notify';
import { DAY_MS, readItem, removeItem, writeExpiringItem, writeItem } from '../storage/browserStorage';
import { KEEP_SIGN_IN, clusterServersKey } from '../storage/keys';
import { createAppAsyncThunk, type AppDispatch, type RootState } from '../store/appThunk';
import { addOnlySystemNameFirst } from '../store/qv/qvActions';
import { fetchOneNodeStatus, fetchOneNodeStatusExtra } from '../store/qv/qvThunks';
import { ROLE_ADMIN, type RoleLevel } from './roles';
import { initialPrimaryServer, signOut } from './sessionThunks';
import type { SignInFailure } from './signInFailureText';
import { setSignInProgress, setTokenAndRole } from './userActions';

export interface Password {
  username: string;
  password: string;
  keep: boolean;
}

export interface SignInResult {
  server: string;
  token: string;
  message: string;
  username: string;
  role: RoleLevel;
}

const statusText = (failure: unknown) => (failure instanceof ApiError ? String(failure.statusCode) : undefined);

/**
 * A sign-in that failed for a reason the request layer does not mark (not a refused token, not an
 * unreachable node, e.g. a stopped node or a network error) must not stay "SigningIn" for ever:
 * that would hide the server from the walks and block the re-authentication dialogs.
 */
function settleFailedSignIn(dispatch: AppDispatch, server: string, failure: unknown) {
  if (!isRefusedToken(failure) && !isUnreachable(failure)) {
    dispatch(setSignInProgress({ server, progress: 'ConnectionError' }));
  }
}

export const signInThunk = createAppAsyncThunk(
  'user/signInThunk',
  async ({ server, username, password, keep }: Password & { server: string }, { dispatch }): Promise<SignInResult> => {
    let roleStep = false;
    try {
      const auth = await postAuth(server, username, password);
      if (keep) {
        writeExpiringItem(server, auth.token, DAY_MS);
        writeExpiringItem(KEEP_SIGN_IN, 'true', DAY_MS);
      }
      roleStep = true;
      const role = await getAuthRole(server, auth.token);
      return { server, token: auth.token, message: auth.message, username, role };
    } catch (failure) {
      const code = statusText(failure);
      const message = failureMessage(failure);
      dispatch(addError({ name: roleStep ? 'FetchRoleFailed' : errorKey(code, message), message, node: server }));
      settleFailedSignIn(dispatch, server, failure);
      throw new SignInError(code, message);
    }
  },
);

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** How long the walk waits at most for running sign-ins, and how often it looks. */
const SIGN_IN_WAIT_MS = 5000;
const SIGN_IN_POLL_MS = 20;

/**
 * Waits up to five seconds for running sign-ins to end, and ends as soon as no server is signing
 * in. Servers that a later server list names are signed in after that, as they are found.
 */
async function waitForSignIns(getState: () => RootState) {
  const settled = () => !Object.values(getState().user.signInProgress).includes('SigningIn');
  for (let waited = 0; waited < SIGN_IN_WAIT_MS && !settled(); waited += SIGN_IN_POLL_MS) {
    await sleep(SIGN_IN_POLL_MS);
  }
}

function storedServerNames(server: string): string[] {
  try {
    const stored = readItem(clusterServersKey(server));
    const parsed = stored ? (JSON.parse(stored) as SystemsAnswer) : undefined;
    return Array.isArray(parsed?.systems) ? parsed.systems.map((s) => s.name) : [];
  } catch {
    return [];
  }
}

type NextServer = (server: string) => Promise<string | undefined>;

interface WalkState {
  handled: Set<string>;
  reach: NextServer;
}

/**
 * Discovery step: read S's server list (or the last stored one), record it, fetch S's status,
 * then start `reach` on every server not handled yet and continue from those it reaches.
 */
async function discover(server: string, token: string, walk: WalkState, dispatch: AppDispatch) {
  const { handled, reach } = walk;
  let names: string[];
  let fetched = false;
  let stopped = false;
  try {
    const answer = await getSystems(server, token);
    writeItem(clusterServersKey(server), JSON.stringify({ ...answer, time: Date.now() }));
    names = (answer.systems ?? []).map((system) => system.name);
    fetched = true;
  } catch (failure) {
    notifyFailure(dispatch, 'FetchSystemFailed', failure, server);
    stopped = isClusterStopped(failure);
    names = storedServerNames(server);
  }
  const fresh = names.filter((name) => !handled.has(name));
  for (const name of fresh) dispatch(setSignInProgress({ server: name, progress: 'SigningIn' }));
  dispatch(addOnlySystemNameFirst({ server, names, stopped }));
  if (fetched) {
    await dispatch(fetchOneNodeStatus({ server, token }));
    void dispatch(fetchOneNodeStatusExtra({ server, token }));
  }
  for (const name of fresh) {
    if (handled.has(name)) continue;
    handled.add(name);
    void reach(name).then((newToken) => (newToken ? discover(name, newToken, walk, dispatch) : undefined));
  }
}

export const signInAll = createAppAsyncThunk(
  'user/signInAll',
  async ({ server, token, ...password }: Password & { server: string; token: string }, { dispatch, getState }) => {
    const handled = new Set([server]);
    const reach: NextServer = async (name) => {
      try {
        return (await dispatch(signInThunk({ server: name, ...password })).unwrap()).token;
      } catch (failure) {
        dispatch(addError({ name: 'SignInUnauthorized', message: failureMessage(failure), node: name }));
        return undefined;
      }
    };
    await discover(server, token, { handled, reach }, dispatch);
    await waitForSignIns(getState);
  },
);

export const signInProcess = createAppAsyncThunk(
  'user/signInProcess',
  async ({ server, ...password }: Password & { server?: string }, { dispatch, getState, rejectWithValue }) => {
    if (server !== undefined) return dispatch(signInThunk({ server, ...password })).unwrap();
    const first = getState().user.firstSystemName;
    const result = await dispatch(signInThunk({ server: first, ...password })).unwrap();
    const named = await dispatch(initialPrimaryServer(first));
    if (initialPrimaryServer.rejected.match(named)) {
      // Without the host's real name the cluster's servers cannot be matched to it: end signed
      // out, keeping nothing of this attempt, and say why.
      await dispatch(signOut([first]));
      if (password.keep) removeItem(KEEP_SIGN_IN);
      return rejectWithValue({ key: 'FetchUnameFailed', message: named.error.message } satisfies SignInFailure);
    }
    const primary = named.payload;
    const token = getState().user.credentials[primary]?.token ?? result.token;
    await dispatch(signInAll({ server: primary, token, ...password }));
    return result;
  },
);

/** Checks a stored token with the server; yields it when the server accepts it. */
async function recheck(server: string, dispatch: AppDispatch): Promise<string | undefined> {
  const token = readItem(server);
  if (!token) {
    dispatch(setSignInProgress({ server, progress: 'AuthFailed' }));
    return undefined;
  }
  dispatch(setSignInProgress({ server, progress: 'SigningIn' }));
  try {
    const role = await getAuthRole(server, token);
    dispatch(setTokenAndRole({ server, token, role }));
    return token;
  } catch (failure) {
    notifyFailure(dispatch, 'FetchRoleFailed', failure, server);
    settleFailedSignIn(dispatch, server, failure);
    return undefined;
  }
}

export const reSignInAll = createAppAsyncThunk('user/reSignInAll', async (hostName: string, { dispatch, getState }) => {
  const token = await recheck(hostName, dispatch);
  if (!token) throw new Error(`no valid stored token for ${hostName}`);
  await discover(hostName, token, { handled: new Set([hostName]), reach: (name) => recheck(name, dispatch) }, dispatch);
  await waitForSignIns(getState);
});

export interface RemoteSignInResult {
  hostName: string;
  username: string;
  token: string;
  role: RoleLevel;
}

export const signInWithHostNameConversion = createAppAsyncThunk(
  'user/signInWithHostNameConversion',
  async ({ server, username, password, keep }: Password & { server: string }, { dispatch, rejectWithValue }) => {
    // The request layer marks a refused or unreachable server a moment after the call fails. The
    // rejection, which removes the name's progress, must come after that mark, or the mark stays
    // and offers a sign-in dialog for a server outside the cluster.
    const fail = async (key: string, failure: unknown): Promise<never> => {
      notifyFailure(dispatch, key, failure, server);
      await afterProgressUpdates();
      throw failure;
    };
    let token: string;
    try {
      token = (await postAuth(server, username, password)).token;
    } catch (failure) {
      return fail('AddRemoteServerSignInFailed', failure);
    }
    let role: RoleLevel;
    try {
      role = await getAuthRole(server, token);
    } catch (failure) {
      return fail('FetchRoleFailed', failure);
    }
    if (role !== ROLE_ADMIN) return rejectWithValue(role);
    let hostName: string;
    try {
      hostName = await getUname(server, token);
    } catch (failure) {
      return fail('FetchUnameFailed', failure);
    }
    if (keep) writeExpiringItem(hostName, token, DAY_MS);
    return { hostName, username, token, role } satisfies RemoteSignInResult;
  },
);
