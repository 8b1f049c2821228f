// A small signed-in cluster put straight into a store, for the operation dialogs' tests.
import type { ResourceRecord, StatusRecord } from '../../core/api/types';
import { setSignInProgress } from '../../core/auth/userActions';
import type { AppStore } from '../../core/store/store';
import { createAppStore } from '../../core/store/store';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';

type Brief = { tag: string; state: string; parents?: string[]; children?: string[]; eq?: Record<string, string> };

export function resource(server: string, { tag, state, parents = [], children = [], eq = {} }: Brief): ResourceRecord {
  return {
    tag, state, application: 'gen', resource: 'app', dependencies: { parents, children },
    equivalencies: Object.entries(eq).map(([remote, remoteTag]) => ({ local_sys: server, local_tag: tag, remote_sys: remote, remote_tag: remoteTag })),
  };
}

/** Servers with their resources; every server is signed in and sees every other. */
export function clusterStore(cluster: Record<string, Brief[]>, store: AppStore = createAppStore()): AppStore {
  const names = Object.keys(cluster);
  const entries = names.map((name) => ({
    system: { name },
    status: {
      systems: names.map((n) => ({ name: n, state: 'ALIVE' })),
      resources: cluster[name].map((brief) => resource(name, brief)),
    } satisfies StatusRecord,
  }));
  store.dispatch(fetchAllStatus.fulfilled({ entries, names, clearOrder: false } as never, 'fixture', names[0]));
  for (const name of names) store.dispatch(setSignInProgress({ server: name, progress: 'Authenticated' }));
  return store;
}

/** Two servers: app-web (with fs and ip below it) in service on n1, standing by on n2, plus a
 *  two-root hierarchy (rep-a and rep-b over fs-shared) out of service on n1. */
export const twoServerCluster = () => clusterStore({
  n1: [
    { tag: 'app-web', state: 'ISP', children: ['fs-web', 'ip-web'], eq: { n2: 'app-web' } },
    { tag: 'fs-web', state: 'ISP', parents: ['app-web'], eq: { n2: 'fs-web' } },
    { tag: 'ip-web', state: 'ISP', parents: ['app-web'], eq: { n2: 'ip-web-2' } },
    { tag: 'rep-a', state: 'OSU', children: ['fs-shared'] },
    { tag: 'rep-b', state: 'OSF', children: ['fs-shared'] },
    { tag: 'fs-shared', state: 'OSU', parents: ['rep-a', 'rep-b'] },
  ],
  n2: [
    { tag: 'app-web', state: 'OSU', children: ['fs-web', 'ip-web-2'], eq: { n1: 'app-web' } },
    { tag: 'fs-web', state: 'OSU', parents: ['app-web'], eq: { n1: 'fs-web' } },
    { tag: 'ip-web-2', state: 'OSU', parents: ['app-web'], eq: { n1: 'ip-web' } },
  ],
});
