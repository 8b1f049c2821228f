import { clusterRoutes, fakeToken, installFakeNodes } from '../../test/fakeNodes';
import { setSignInProgress, setTokenAndRole } from '../auth/userActions';
import { totalRoleSelector } from '../auth/userSelectors';
import { addError } from '../notifications/notificationsSlice';
import { setSignOut } from '../shell/uiSlice';
import { saveCurrentTheme } from '../shell/uiThunks';
import { addOnlySystemNameFirst } from './qv/qvActions';
import { allStatusSystemsOrderedSelector, allStatusSystemsSelector, loadingSelector, systemsSelector } from './qv/qvSelectors';
import { fetchAllStatus, fetchSystemOrder } from './qv/qvThunks';
import { initializeStore } from './rootReducer';
import { createAppStore } from './store';

beforeEach(() => localStorage.clear());

const signedIn = (store: ReturnType<typeof createAppStore>, server: string, role: number) =>
  store.dispatch(setTokenAndRole({ server, token: `t-${server}`, role }));

describe('addOnlySystemNameFirst', () => {
  it('records a server list, keeping the states the server already reported', () => {
    const store = createAppStore();
    store.dispatch(addOnlySystemNameFirst({ server: 'a', names: ['a', 'b'], stopped: false }));
    expect(store.getState().qv.allStatus.a.systems).toEqual([{ name: 'a', state: 'UNKNOWN' }, { name: 'b', state: 'UNKNOWN' }]);
    store.dispatch({ type: 'qv/fetchOneNodeStatus/fulfilled', payload: { system: { name: 'a', state: 'ALIVE' }, status: { systems: [{ name: 'a', state: 'ALIVE' }, { name: 'b', state: 'DEAD' }], resources: [] } }, meta: { arg: {} } });
    store.dispatch(addOnlySystemNameFirst({ server: 'a', names: ['a', 'b', 'c'], stopped: false }));
    expect(store.getState().qv.allStatus.a.systems).toEqual([
      { name: 'a', state: 'ALIVE' }, { name: 'b', state: 'DEAD' }, { name: 'c', state: 'UNKNOWN' },
    ]);
    expect(store.getState().qv.systems.map((s) => s.name)).toEqual(['a', 'b', 'c']);
  });

  it('adds each server once, in the order first listed, however many lists name it', () => {
    const store = createAppStore();
    store.dispatch(addOnlySystemNameFirst({ server: 'b', names: ['b', 'a', 'b'], stopped: false }));
    store.dispatch(addOnlySystemNameFirst({ server: 'a', names: ['a', 'c', 'b'], stopped: false }));
    expect(store.getState().qv.systems.map((s) => s.name)).toEqual(['b', 'a', 'c']);
  });

  it('treats an empty list of a stopped server as the server alone, stopped', () => {
    const store = createAppStore();
    store.dispatch(addOnlySystemNameFirst({ server: 'x', names: [], stopped: true }));
    expect(store.getState().qv.allStatus.x).toEqual({ systems: [{ name: 'x', state: 'DEAD' }], resources: [] });
  });
});

describe('selectors of the cluster picture', () => {
  const withStatus = () => {
    const store = createAppStore();
    const entries = [
      { system: { name: 'a', state: 'ALIVE' }, status: { systems: [{ name: 'a', state: 'ALIVE' }, { name: 'b', state: 'UNKNOWN' }], resources: [] } },
      { system: { name: 'b', state: 'ALIVE' }, status: { systems: [{ name: 'b', state: 'ALIVE' }, { name: 'c', state: 'DEAD' }], resources: [] } },
    ];
    store.dispatch({ type: fetchAllStatus.fulfilled.type, payload: { entries, names: ['a', 'b', 'c'], clearOrder: false }, meta: { arg: 'a' } });
    return store;
  };

  it('lets a server\'s report about itself win', () => {
    const store = withStatus();
    expect(allStatusSystemsSelector(store.getState())).toEqual([
      { name: 'a', state: 'ALIVE' }, { name: 'b', state: 'ALIVE' }, { name: 'c', state: 'DEAD' },
    ]);
  });

  it.each([
    ['an order of exactly those servers', ['c', 'a', 'b'], ['c', 'a', 'b']],
    ['an order missing a server', ['b', 'a'], ['a', 'b', 'c']],
    ['an order with a stranger', ['b', 'a', 'x'], ['a', 'b', 'c']],
  ])('applies %s only when it fits', async (_name, order, expected) => {
    const store = withStatus();
    localStorage.setItem('systemOrder', JSON.stringify(order));
    await store.dispatch(fetchSystemOrder());
    expect(allStatusSystemsOrderedSelector(store.getState()).map((s) => s.name)).toEqual(expected);
  });

  it('restricts the known servers to those signed in', () => {
    const store = withStatus();
    signedIn(store, 'b', 1);
    expect(systemsSelector(store.getState()).map((s) => s.name)).toEqual(['b']);
  });

  it.each([
    ['guest on one server', [1, 3, 1], 3],
    ['operator and admin', [2, 1, 1], 2],
  ])('computes the effective role over signed-in servers: %s', (_name, roles, expected) => {
    const store = withStatus();
    ['a', 'b', 'c'].forEach((server, index) => signedIn(store, server, roles[index]));
    expect(totalRoleSelector(store.getState())).toBe(expected);
    store.dispatch(setSignInProgress({ server: 'b', progress: 'AuthFailed' }));
    expect(totalRoleSelector(store.getState())).toBe(roles[1] === 3 ? 1 : 2);
  });
});

describe('fetchAllStatus and the saved order', () => {
  it('clears a saved order that no longer names the servers found', async () => {
    const store = createAppStore();
    localStorage.setItem('systemOrder', JSON.stringify(['b', 'a']));
    await store.dispatch(fetchSystemOrder());

    const systems = ['a', 'b', 'c'].map((name) => ({ name, state: 'ALIVE' }));
    const fake = installFakeNodes(clusterRoutes({ a: { systems }, b: { systems }, c: { systems } }));
    ['a', 'b', 'c'].forEach((server) => store.dispatch(setTokenAndRole({ server, token: fakeToken(server), role: 1 })));
    await store.dispatch(fetchAllStatus('a'));
    fake.restore();
    expect(store.getState().qv.systemOrder).toEqual([]);
    expect(localStorage.getItem('systemOrder')).toBeNull();
    expect(Object.keys(store.getState().qv.allStatus)).toEqual(['a', 'b', 'c']);
    expect(store.getState().qv.systems.map((s) => s.name)).toEqual(['a', 'b', 'c']);
    expect(loadingSelector(store.getState())).toBe(false);
  });
});

describe('store reset and guards', () => {
  it('resets every slice but keeps the sign-out flag and the themes', async () => {
    const store = createAppStore();
    await store.dispatch(saveCurrentTheme('dark'));
    signedIn(store, 'a', 1);
    store.dispatch(addError({ name: 'X', message: '', node: 'a' }));
    store.dispatch(setSignOut(true));
    store.dispatch(initializeStore());
    const state = store.getState();
    expect(state.user.credentials).toEqual({});
    expect(state.notifications.error).toEqual([]);
    expect(state.ui.currentThemeName).toBe('dark');
    expect(state.ui.signOut).toBe(true);
  });

  it('drops every action but the reset, the flag and the sign-out outcomes while signing out', () => {
    const store = createAppStore();
    store.dispatch(setSignOut(true));
    signedIn(store, 'a', 1);
    store.dispatch(addError({ name: 'X', message: '', node: 'a' }));
    expect(store.getState().user.credentials).toEqual({});
    expect(store.getState().notifications.error).toEqual([]);
    store.dispatch({ type: 'user/signOut/fulfilled', payload: [], meta: { arg: [] } });
    expect(store.getState().user.initialDisplay).toBe(true);
    store.dispatch(setSignOut(false));
    signedIn(store, 'a', 1);
    expect(store.getState().user.credentials.a).toBeDefined();
  });
});

describe('refreshes that change little', () => {
  const status = (state: string) => ({ systems: [{ name: 'a', state: 'ALIVE' }, { name: 'b', state: 'ALIVE' }], resources: [{ tag: 't', state, dependencies: { parents: [], children: [] } }] });
  const paths = () => [{ sys: 'b', state: 'ALIVE', local_ip: '10.0.0.1' }];
  const walk = (store: ReturnType<typeof createAppStore>, entries: { name: string; status: object; commpaths?: object[] }[], extra = false) =>
    store.dispatch({
      type: extra ? 'qv/fetchAllStatusExtra/fulfilled' : fetchAllStatus.fulfilled.type,
      payload: extra
        ? entries.map((e) => ({ system: { name: e.name }, status: e.status }))
        : { entries: entries.map((e) => ({ system: { name: e.name }, status: e.status, commpaths: e.commpaths })), names: ['a', 'b'], clearOrder: false },
      meta: { arg: 'a' },
    });

  it('keeps every part whose content stays, and replaces only what changed', () => {
    const store = createAppStore();
    const a = status('ISP');
    const b = status('OSU');
    walk(store, [{ name: 'a', status: a, commpaths: paths() }, { name: 'b', status: b, commpaths: paths() }]);
    const before = store.getState().qv;
    walk(store, [{ name: 'a', status: a, commpaths: paths() }, { name: 'b', status: b, commpaths: paths() }]);
    walk(store, [{ name: 'a', status: a }, { name: 'b', status: b }], true);
    const after = store.getState().qv;
    expect(after.allStatus).toBe(before.allStatus);
    expect(after.allCommpaths).toBe(before.allCommpaths);
    expect(after.systems).toBe(before.systems);

    const changed = status('OSF');
    walk(store, [{ name: 'a', status: a, commpaths: paths() }, { name: 'b', status: changed, commpaths: paths() }]);
    const next = store.getState().qv;
    expect(next.allStatus).not.toBe(before.allStatus);
    expect(next.allStatus.a).toBe(before.allStatus.a);
    expect(next.allStatus.b.resources[0].state).toBe('OSF');
  });

  it('follows the order of the walk and drops servers it no longer reached', () => {
    const store = createAppStore();
    const a = status('ISP');
    const b = status('OSU');
    walk(store, [{ name: 'a', status: a }, { name: 'b', status: b }]);
    walk(store, [{ name: 'b', status: b }, { name: 'a', status: a }]);
    expect(Object.keys(store.getState().qv.allStatus)).toEqual(['b', 'a']);
    walk(store, [{ name: 'a', status: a }]);
    expect(Object.keys(store.getState().qv.allStatus)).toEqual(['a']);
    expect(store.getState().qv.allCommpaths).toEqual({});
  });
});
