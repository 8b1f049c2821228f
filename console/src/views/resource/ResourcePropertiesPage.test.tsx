import '../../operations/test/jsdomDialogs';
import { fireEvent, screen, waitFor } from '@testing-library/react';
import { Route, Routes } from 'react-router-dom';
import { setTokenAndRole } from '../../core/auth/userActions';
import { ROLE_ADMIN, ROLE_GUEST } from '../../core/auth/roles';
import { clusterStore } from '../../operations/test/clusterFixture';
import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { ResourcePropertiesPage } from './ResourcePropertiesPage';

let restore: () => void = () => undefined;
afterEach(() => restore());

const NFS = 'nfs-/export/home';

/** n1 holds the NFS export (extended to n2 as "nfs-home-2") and a local resource. */
const RECORDS: Record<string, Record<string, unknown>> = {
  [`n1 ${NFS}`]: {
    tag: NFS, id: 'nfs-home', state: 'ISP', reason: 'USER', application: 'gen', resource: 'nfs', switchback: 'AUTOMATIC',
    dependencies: { parents: [], children: ['fs-home'] },
    equivalencies: [{ local_sys: 'n1', local_tag: NFS, local_priority: 10, remote_sys: 'n2', remote_tag: 'nfs-home-2', remote_priority: 1 }],
  },
  'n1 local': { tag: 'local', state: 'OSU', application: 'gen', resource: 'app', dependencies: { parents: [], children: [] }, equivalencies: [] },
  'n2 nfs-home-2': { tag: 'nfs-home-2', state: 'OSU', application: 'gen', resource: 'nfs', equivalencies: [] },
};
const TAGS: Record<string, string[]> = { n1: [NFS, 'local'], n2: ['other', 'nfs-home-2'] };

function nodes(override?: (node: string, path: string) => FakeAnswer | undefined) {
  const fake = installFakeNodes(({ node, path }) => {
    const special = override?.(node, path);
    if (special) return special;
    if (path === '/qdb/ins?fields=tag') return { data: { resources: TAGS[node].map((tag) => ({ tag })) } };
    if (path.startsWith('/resource-hierarchy')) return { data: { resource_hierarchies: [{ roots: [NFS], resources: [NFS, 'fs-home'] }] } };
    const match = /^\/resource\/([^?]+)\?kit_properties=all$/.exec(path);
    if (match) {
      const record = RECORDS[`${node} ${decodeURIComponent(match[1]).replace(/:/g, '/')}`];
      return record ? { data: record } : { status: 404, data: { message: 'Resource not found.' } };
    }
    return undefined;
  });
  restore = fake.restore;
  return fake;
}

function show(route: string, role = ROLE_ADMIN) {
  const store = clusterStore({ n1: [{ tag: NFS, state: 'ISP' }, { tag: 'local', state: 'OSU' }], n2: [{ tag: 'nfs-home-2', state: 'OSU' }] });
  for (const server of ['n1', 'n2']) store.dispatch(setTokenAndRole({ server, token: 't', role }));
  return renderWithApp(
    <Routes>
      <Route path="/resource/properties" element={<ResourcePropertiesPage />} />
      <Route path="/resource/properties/:node/:tag" element={<ResourcePropertiesPage />} />
    </Routes>,
    store,
    route,
  );
}

const byId = (id: string) => document.getElementById(id) as HTMLElement;
const rows = () => [...document.querySelectorAll<HTMLElement>('.equivalencyRow')].map((row) => `${row.dataset.server}:${row.dataset.priority}`);

describe('resource properties page', () => {
  it('shows a tag holding "/" from its route, with its cards', async () => {
    const fake = nodes();
    show(`/resource/properties/n1/${encodeURIComponent(NFS)}`);
    await waitFor(() => expect(byId('resourceGeneralCard')).not.toBeNull());
    expect(fake.sent.map((r) => `${r.node} ${r.sentPath}`)).toEqual(expect.arrayContaining([
      'n1 /resource/nfs-%3Aexport%3Ahome?kit_properties=all',
      'n1 /resource-hierarchy?tags=nfs-%2Fexport%2Fhome',
    ]));
    expect(byId('resourceId').textContent).toBe('nfs-home');
    expect(byId('resourceStatus').textContent).toBe('Active');
    expect(byId('resourceSwitchback').textContent).toBe('On (Automatic)');
    expect(rows()).toEqual(['n2:1', 'n1:10']);
    expect(byId('rootResources').textContent).toBe(NFS);
    expect(byId('childResources').textContent).toBe('fs-home');
    expect(byId('reorderPrioritiesMark')).not.toBeNull();
  });

  it('switching servers shows the equivalent there, not the first tag', async () => {
    nodes();
    show(`/resource/properties/n1/${encodeURIComponent(NFS)}`);
    await waitFor(() => expect(rows()).toEqual(['n2:1', 'n1:10']));
    fireEvent.mouseDown(byId('localServerSelect'));
    fireEvent.click(screen.getByRole('option', { name: 'n2' }));
    await waitFor(() => expect(byId('resourceProperties').dataset.tag).toBe('nfs-home-2'));
    expect(byId('resourceSelect').textContent).toBe('nfs-home-2');
  });

  it('a resource without equivalencies has an empty card and nothing to reorder', async () => {
    nodes();
    show('/resource/properties/n1/local');
    await waitFor(() => expect(byId('equivalenciesCard')).not.toBeNull());
    expect(rows()).toEqual([]);
    expect(byId('reorderPrioritiesMark')).toBeNull();
    fireEvent.click(byId('operationMenuButton'));
    expect(byId('PropertiesReorderMenuItem').getAttribute('aria-disabled')).toBe('true');
    expect(byId('PropertiesEditMenuItem').getAttribute('aria-disabled')).toBeNull();
  });

  it('a guest sees the cards with nothing to change', async () => {
    nodes();
    show(`/resource/properties/n1/${encodeURIComponent(NFS)}`, ROLE_GUEST);
    await waitFor(() => expect(rows()).toEqual(['n2:1', 'n1:10']));
    expect(byId('reorderPrioritiesMark')).toBeNull();
    fireEvent.click(byId('operationMenuButton'));
    expect(byId('PropertiesEditMenuItem').getAttribute('aria-disabled')).toBe('true');
    expect(byId('PropertiesReorderMenuItem').getAttribute('aria-disabled')).toBe('true');
  });

  it('a failed property fetch leaves no data, the menu disabled and the node\'s message', async () => {
    nodes((_node, path) => (path.startsWith('/resource/local') ? { status: 500, data: { message: 'database locked' } } : undefined));
    const { store } = show('/resource/properties/n1/local');
    await waitFor(() => expect(byId('noDataAvailable')).not.toBeNull());
    expect((byId('operationMenuButton') as HTMLButtonElement).disabled).toBe(true);
    expect(store.getState().notifications.error).toEqual([{ name: 'FetchResourcePropertyFailed', message: 'database locked', node: 'n1' }]);
  });

  it('without a route shows the first tag of the selected server', async () => {
    nodes();
    show('/resource/properties');
    await waitFor(() => expect(byId('resourceProperties')?.dataset.tag).toBe(NFS));
  });
});
