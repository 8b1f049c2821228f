import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { Route, Routes } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import { setTokenAndRole } from '../../core/auth/userActions';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';
import { createAppStore } from '../../core/store/store';
import { renderWithApp } from '../../test/renderWithApp';
import { alive, twoNodeCluster } from './model/fixtures';
import { ResourceTreePage } from './ResourceTreePage';

function statusEntries(deadServer = false) {
  const { servers, allStatus } = twoNodeCluster();
  const n2State = deadServer ? 'DEAD' : 'ALIVE';
  const systems = [...alive('n1'), { name: 'n2', state: n2State }];
  return servers.map((server) => ({
    system: systems.find((s) => s.name === server.name) ?? server,
    status: { ...allStatus[server.name], systems },
    commpaths: server.name === 'n1' ? [{ state: 'ALIVE' }] : [],
  }));
}

/** The cluster as `role` sees it; with `answered`, only those servers' status has arrived. */
function clusterStore(role: number, deadServer = false, answered?: string[]) {
  const store = createAppStore();
  const entries = statusEntries(deadServer).filter((entry) => !answered || answered.includes(entry.system.name));
  for (const name of ['n1', 'n2']) store.dispatch(setTokenAndRole({ server: name, token: `t-${name}`, role }));
  store.dispatch(fetchAllStatus.fulfilled({ entries, names: ['n1', 'n2'], clearOrder: false }, 'test', 'n1'));
  return store;
}

const enabledEntries = (menu: HTMLElement) =>
  within(menu).getAllByRole('menuitem').filter((item) => item.getAttribute('aria-disabled') !== 'true').map((item) => item.id);

function renderTree(store = clusterStore(1)) {
  return renderWithApp(
    <Routes>
      <Route path="/resource/tree" element={<ResourceTreePage />} />
      <Route path="/logs/:node" element={<div id="logsPage">logs</div>} />
    </Routes>,
    store,
    '/resource/tree',
  );
}

const cellOf = (selector: string) => document.querySelector(selector) as HTMLElement;

afterEach(() => window.localStorage.clear());

describe('resource tree page', () => {
  it('draws rows nested under their parents with the roll-up', () => {
    renderTree();
    const rows = [...document.querySelectorAll<HTMLElement>('.treeRow')].map((r) => `${r.dataset.depth}:${r.dataset.tag}`);
    expect(rows).toEqual(['0:web', '1:ip', '0:db', '0:fs']);
    expect(screen.getByText(/Not Active/)).toBeTruthy();
    fireEvent.click(within(cellOf('.firstCell[data-tag="web"]')).getByRole('button'));
    expect(document.querySelector('.firstCell[data-tag="ip"]')).toBeNull();
  });

  it('opens no menu on a dead server and the server menu on a live one, whose logs entry navigates', async () => {
    renderTree(clusterStore(2, true));
    fireEvent.contextMenu(cellOf('.serverHeader[data-server="n2"]'));
    expect(document.querySelector('#serverContextMenu')).toBeNull();
    fireEvent.contextMenu(cellOf('.serverHeader[data-server="n1"]'));
    const menu = await screen.findByRole('menu');
    expect(enabledEntries(menu)).toEqual(['ViewLogsMenuItem', 'ServerPropertiesMenuItem']);
    fireEvent.click(screen.getByText('View Logs'));
    await screen.findByText('logs');
  });

  it('offers a guest only the properties of a resource, and closes on escape', async () => {
    renderTree(clusterStore(3));
    fireEvent.contextMenu(cellOf('.resourceCell[data-server="n2"][data-tag="web"]'));
    const menu = await screen.findByRole('menu');
    expect(enabledEntries(menu)).toEqual(['ResourcePropertiesMenuItem']);
    fireEvent.keyDown(menu, { key: 'Escape' });
    await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
  });

  it("enables the entries of an open menu once the cell's server answers", async () => {
    const store = clusterStore(1, false, ['n1']);
    renderTree(store);
    fireEvent.contextMenu(cellOf('.resourceCell[data-server="n2"][data-tag="web"]'));
    const menu = await screen.findByRole('menu');
    expect(enabledEntries(menu)).toEqual([]);
    act(() => {
      store.dispatch(fetchAllStatus.fulfilled({ entries: statusEntries(), names: ['n1', 'n2'], clearOrder: false }, 'test', 'n1'));
    });
    await waitFor(() => expect(enabledEntries(menu)).toContain('InServiceMenuItem'));
    expect(screen.getByRole('menu')).toBe(menu);
  });
});
