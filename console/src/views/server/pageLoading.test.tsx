// What the server and log pages ask the nodes for when entered by route and after a refresh.
import { act, waitFor } from '@testing-library/react';
import { Route, Routes } from 'react-router-dom';
import { setSignInProgress } from '../../core/auth/userActions';
import { setStoredSelectedServer } from '../../core/shell/uiSlice';
import { createAppStore } from '../../core/store/store';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';
import { installFakeNodes } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { LogsPage } from '../logs/LogsPage';
import { ServerPropertiesPage } from './ServerPropertiesPage';

const names = ['n1', 'n2'];
const statusAnswer = () => fetchAllStatus.fulfilled({
  entries: names.map((name) => ({ system: { name }, status: { systems: names.map((n) => ({ name: n, state: 'ALIVE' })), resources: [] } })),
  names,
  clearOrder: false,
} as never, 'fixture', 'n1');

/** Both servers signed in and alive, n1 selected earlier on another page. */
function signedInStore() {
  const store = createAppStore();
  store.dispatch(statusAnswer());
  for (const name of names) store.dispatch(setSignInProgress({ server: name, progress: 'Authenticated' }));
  store.dispatch(setStoredSelectedServer('n1'));
  return store;
}

let restore: () => void = () => undefined;
afterEach(() => restore());

function nodes() {
  const fake = installFakeNodes(({ node, path }) => {
    if (path === '/server') return { data: { name: node, state: 'ALIVE', policies: { failover: {} } } };
    if (path === '/qv') return { data: { qvname: 'Quorvane for Linux', qvver: '10.2.1' } };
    if (path.startsWith('/log')) return { data: `log of ${node}` };
    return undefined;
  });
  restore = fake.restore;
  return fake;
}

const askedFor = (fake: ReturnType<typeof nodes>, path: string) =>
  fake.sent.filter((request) => request.path.split('?')[0] === path).map((request) => request.node);

describe('entering a page by route', () => {
  it.each([
    ['/logs/n2', '/logs/:node', <LogsPage />, '/log'],
    ['/server/properties/n2', '/server/properties/:node', <ServerPropertiesPage />, '/server'],
  ])('%s asks only the route\'s server', { timeout: 30000 }, async (route, pattern, page, path) => {
    const fake = nodes();
    const store = signedInStore();
    renderWithApp(<Routes><Route path={pattern} element={page} /></Routes>, store, route);
    await waitFor(() => expect(askedFor(fake, path)).toEqual(['n2']));
    expect(store.getState().ui.storedSelectedServer).toBe('n2');
    await act(async () => new Promise((resolve) => setTimeout(resolve, 20)));
    expect(askedFor(fake, path)).toEqual(['n2']);
  });
});

describe('the server properties page', () => {
  it('fetches the properties again after a status refresh that changed nothing', { timeout: 30000 }, async () => {
    const fake = nodes();
    const store = signedInStore();
    renderWithApp(<Routes><Route path="/server/properties" element={<ServerPropertiesPage />} /></Routes>, store, '/server/properties');
    await waitFor(() => expect(askedFor(fake, '/qv')).toEqual(['n1']));
    const systems = store.getState().qv.systems;
    await act(async () => {
      store.dispatch(statusAnswer());
    });
    expect(store.getState().qv.systems).toBe(systems);
    await waitFor(() => expect(askedFor(fake, '/qv')).toEqual(['n1', 'n1']));
    expect(askedFor(fake, '/server')).toEqual(['n1', 'n1']);
  });
});
