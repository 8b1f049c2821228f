// The server selection shared by the server, resource and log pages.
import { useEffect, useMemo } from 'react';
import { useParams } from 'react-router-dom';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { systemsSelector } from '../../core/store/qv/qvSelectors';
import { setStoredSelectedServer } from '../../core/shell/uiSlice';

/** Authenticated servers in store order. */
export function useAuthenticatedServers(): string[] {
  const systems = useAppSelector(systemsSelector);
  const progress = useAppSelector((state) => state.user.signInProgress);
  return useMemo(() => systems.map((s) => s.name).filter((name) => progress[name] === 'Authenticated'), [systems, progress]);
}

/**
 * The selected server. On entering the page, a route naming an authenticated server selects it;
 * otherwise, when nothing is selected, the first authenticated server is.
 */
export function useSelectedServer(): { selected: string; servers: string[]; select: (server: string) => void } {
  const dispatch = useAppDispatch();
  const { node } = useParams();
  const servers = useAuthenticatedServers();
  const selected = useAppSelector((state) => state.ui.storedSelectedServer);
  const hasServers = servers.length > 0;

  useEffect(() => {
    if (node && servers.includes(node)) dispatch(setStoredSelectedServer(node));
    else if (!selected && hasServers) dispatch(setStoredSelectedServer(servers[0]));
    // Entering the page (or the route's server changing), and the first servers becoming known.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [node, hasServers, dispatch]);

  return { selected, servers, select: (server: string) => dispatch(setStoredSelectedServer(server)) };
}
