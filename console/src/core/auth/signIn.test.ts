import { clusterRoutes, installFakeNodes, type FakeClusterNode, type FakeRoute } from '../../test/fakeNodes';
import { getNetworks } from '../api/clusterRequests';
import { createAppStore } from '../store/store';
import { fetchRoleByToken, initialPrimaryServer } from './sessionThunks';
import { reSignInAll, signInProcess, signInWithHostNameConversion } from './signInThunks';
import { totalRoleSelector } from './userSelectors';

const alive = (...names: string[]) => names.map((name) => ({ name, state: 'ALIVE' }));
const password = { username: 'admin', password: 'admin', keep: false };

function cluster(nodes: Record<string, FakeClusterNode>) {
  const fake = installFakeNodes(clusterRoutes(nodes));
  restore = fake.restore;
  return fake;
}

let restore: () => void = () => undefined;
beforeEach(() => localStorage.clear());
afterEach(() => restore());

const chain = (overrides: Record<string, FakeClusterNode> = {}): Record<string, FakeClusterNode> => ({
  localhost: { uname: 'node1', systems: alive('node1', 'node2') },
  node1: { systems: alive('node1', 'node2') },
  node2: { systems: alive('node2', 'node3') },
  node3: { systems: alive('node3') },
  ...overrides,
});

describe('signing in to the cluster', () => {
  it('signs in to three servers found through each other with one password', async () => {
    cluster(chain());
    const store = createAppStore();
    await store.dispatch(signInProcess(password)).unwrap();
    const { user, qv } = store.getState();
    expect(user.primarySystemName).toBe('node1');
    expect(Object.keys(user.credentials).sort()).toEqual(['localhost', 'node1', 'node2', 'node3']);
    expect(user.signInProgress).toEqual({ node1: 'Authenticated', node2: 'Authenticated', node3: 'Authenticated' });
    expect(user.username).toBe('admin');
    expect(qv.systems.map((s) => s.name)).toEqual(['node1', 'node2', 'node3']);
    expect(Object.keys(qv.allStatus).sort()).toEqual(['node1', 'node2', 'node3']);
    expect(JSON.parse(localStorage.getItem('node1_clusterServers')!)).toMatchObject({ systems: alive('node1', 'node2') });
    expect(localStorage.getItem('node1')).toBeNull();
  });

  it('gives the effective role guest when one server says guest', async () => {
    cluster(chain({ node3: { systems: alive('node3'), role: 'qvguest' } }));
    const store = createAppStore();
    await store.dispatch(signInProcess(password)).unwrap();
    expect(totalRoleSelector(store.getState())).toBe(3);
  });

  it('reports a server that refuses the same password and leaves it without credentials', async () => {
    cluster(chain({ node2: { systems: alive('node2', 'node3'), refuses: true } }));
    const store = createAppStore();
    await store.dispatch(signInProcess(password)).unwrap();
    await new Promise((resolve) => setTimeout(resolve, 5));
    const { user, notifications } = store.getState();
    expect(user.credentials.node2).toBeUndefined();
    expect(user.signInProgress.node2).toBe('AuthFailed');
    expect(notifications.error.map((e) => `${e.name}:${e.node}`)).toContain('SignInUnauthorized:node2');
  });

  it('fails with the refused code when the first server refuses the password', async () => {
    cluster(chain());
    const store = createAppStore();
    const failure = await store.dispatch(signInProcess({ ...password, password: 'wrong' })).unwrap().catch((e: unknown) => e);
    expect(failure).toMatchObject({ message: 'UnauthorizedError' });
    expect(store.getState().user.credentials).toEqual({});
  });

  it('marks a stopped server as not reachable instead of leaving it signing in', async () => {
    cluster(chain({ node2: { stopped: true } }));
    const store = createAppStore();
    await store.dispatch(signInProcess(password)).unwrap();
    expect(store.getState().user.signInProgress.node2).toBe('ConnectionError');
  });
});

describe('the end of the sign-in walk', () => {
  afterEach(() => vi.useRealTimers());

  it('ends as soon as every server is signed in, without waiting out the second', async () => {
    vi.useFakeTimers();
    cluster(chain());
    const store = createAppStore();
    let done = false;
    void store.dispatch(signInProcess(password)).then(() => {
      done = true;
    });
    await vi.advanceTimersByTimeAsync(200);
    expect(done).toBe(true);
    expect(store.getState().user.signInProgress).toEqual({ node1: 'Authenticated', node2: 'Authenticated', node3: 'Authenticated' });
  });

  it('still signs in to a server that a late server list names after the walk has ended', async () => {
    // node2's list comes late: the walk may end first, and node3 follows once the list is read.
    const routes = clusterRoutes(chain());
    let listSent: () => void = () => undefined;
    const listRead = new Promise<void>((resolve) => {
      listSent = resolve;
    });
    const slowList: FakeRoute = (request) => {
      const answer = routes(request);
      if (request.node !== 'node2' || request.path !== '/qdb/sys' || !answer) return answer;
      return { ...answer, after: new Promise((resolve) => setTimeout(resolve, 100)).then(listSent) };
    };
    restore = installFakeNodes(slowList).restore;
    const store = createAppStore();
    await store.dispatch(signInProcess(password)).unwrap();
    await listRead;
    await vi.waitFor(() => expect(store.getState().user.signInProgress.node3).toBe('Authenticated'));
  });

  it('gives up after five seconds when a server never answers', async () => {
    vi.useFakeTimers();
    const routes = clusterRoutes(chain());
    const never = new Promise(() => undefined);
    restore = installFakeNodes((request) => (request.node === 'node2' ? { after: never } : routes(request))).restore;
    const store = createAppStore();
    let done = false;
    void store.dispatch(signInProcess(password)).then(() => {
      done = true;
    });
    await vi.advanceTimersByTimeAsync(4900);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(200);
    expect(done).toBe(true);
    expect(store.getState().user.signInProgress.node2).toBe('SigningIn');
  });
});

describe('a first server whose host name cannot be read', () => {
  it.each([false, true])('stops the sign-in with the reason and keeps nothing (keep %s)', async (keep) => {
    cluster(chain({ localhost: { uname: 'node1', systems: alive('node1', 'node2'), unameFails: true } }));
    const store = createAppStore();
    const failure = await store.dispatch(signInProcess({ ...password, keep })).unwrap().catch((e: unknown) => e);
    expect(failure).toMatchObject({ key: 'FetchUnameFailed' });
    const { user } = store.getState();
    expect(user.credentials).toEqual({});
    expect(user.signInProgress).toEqual({});
    expect(user.username).toBeUndefined();
    expect(user.primarySystemName).toBe('localhost');
    expect(localStorage.getItem('localhost')).toBeNull();
    expect(localStorage.getItem('keepSignIn')).toBeNull();
  });
});

describe('keeping a sign-in', () => {
  it('restores every server from stored tokens without a password', async () => {
    cluster(chain());
    const first = createAppStore();
    await first.dispatch(signInProcess({ ...password, keep: true })).unwrap();
    expect(localStorage.getItem('keepSignIn')).toContain('"value":"true"');

    const reloaded = createAppStore();
    const token = JSON.parse(localStorage.getItem('localhost')!).value as string;
    await reloaded.dispatch(fetchRoleByToken({ server: 'localhost', token })).unwrap();
    const primary = await reloaded.dispatch(initialPrimaryServer('localhost')).unwrap();
    await reloaded.dispatch(reSignInAll(primary)).unwrap();
    const { user } = reloaded.getState();
    expect(user.signInProgress).toEqual({ node1: 'Authenticated', node2: 'Authenticated', node3: 'Authenticated' });
  });
});

describe('a refused token later on', () => {
  it('removes the credentials and the stored token and marks the server', async () => {
    const nodes = chain();
    cluster(nodes);
    const store = createAppStore();
    await store.dispatch(signInProcess({ ...password, keep: true })).unwrap();
    nodes.node2.revoked = true;
    await expect(getNetworks('node2')).rejects.toThrow('UnauthorizedError');
    await new Promise((resolve) => setTimeout(resolve, 5));
    expect(store.getState().user.credentials.node2).toBeUndefined();
    expect(store.getState().user.signInProgress.node2).toBe('AuthFailed');
    expect(localStorage.getItem('node2')).toBeNull();
  });
});

describe('adding a remote server', () => {
  it.each([
    ['an administrator', 'qvadmin', true],
    ['an operator', 'qvoper', false],
  ])('as %s', async (_name, role, accepted) => {
    cluster({ '10.0.0.9': { uname: 'node9', role } });
    const store = createAppStore();
    const outcome = await store.dispatch(signInWithHostNameConversion({ server: '10.0.0.9', ...password }));
    if (accepted) {
      expect(outcome.payload).toMatchObject({ hostName: 'node9', role: 1 });
      expect(store.getState().user.signInProgress).toEqual({ node9: 'Authenticated' });
    } else {
      expect(outcome.payload).toBe(2);
      expect(store.getState().user.signInProgress).toEqual({});
    }
  });
  it.each([
    ['a wrong password', { uname: 'node9' }, 'wrong'],
    ['an unreachable name', undefined, 'admin'],
  ])('leaves no entry for the name after %s', async (_name, node, given) => {
    cluster(node ? { '10.0.0.9': node } : {});
    const store = createAppStore();
    const outcome = await store.dispatch(signInWithHostNameConversion({ server: '10.0.0.9', ...password, password: given }));
    expect(signInWithHostNameConversion.rejected.match(outcome)).toBe(true);
    // Anything the request layer was still to apply has been applied by now.
    await new Promise((resolve) => setTimeout(resolve, 5));
    expect(store.getState().user.signInProgress).toEqual({});
  });
});
