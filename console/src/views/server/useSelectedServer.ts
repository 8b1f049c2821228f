// The server selection shared by the server, resource and log pages.
import { useEffect, useMemo, useRef } from 'react';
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
 * otherwise, when nothing is selected, the first authenticated server is. The route's server
 * counts as selected from the first draw on, before the store holds it, so that nothing is
 * fetched for the previous selection.
 */
export function useSelectedServer(): { selected: string; servers: string[]; select: (server: string) => void } {
  const dispatch = useAppDispatch();
  const { node } = useParams();
  const servers = useAuthenticatedServers();
  const stored = useAppSelector((state) => state.ui.storedSelectedServer);
  const hasServers = servers.length > 0;
  const routeServer = node !== undefined && servers.includes(node) ? node : undefined;
  // The route (or its absence) the entry rule below has been applied for.
  const decidedFor = useRef<string | null>(null);
  const deciding = hasServers && decidedFor.current !== (node ?? '');
  const selected = deciding && routeServer !== undefined ? routeServer : stored;

  useEffect(() => {
    if (!hasServers) return;
    decidedFor.current = node ?? '';
    if (routeServer !== undefined) dispatch(setStoredSelectedServer(routeServer));
    else if (!stored) dispatch(setStoredSelectedServer(servers[0]));
    // Entering the page (or the route's server changing), and the first servers becoming known.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [node, hasServers, dispatch]);

  return { selected, servers, select: (server: string) => dispatch(setStoredSelectedServer(server)) };
}
