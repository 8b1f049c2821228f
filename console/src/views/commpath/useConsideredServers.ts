// The servers whose paths are shown: authenticated, primary first.
import { useMemo } from 'react';
import { primarySystemNameSelector } from '../../core/auth/userSelectors';
import { useAppSelector } from '../../core/store/hooks';
import { useAuthenticatedServers } from '../server/useSelectedServer';
import { consideredServers } from './pairTables';

export function useConsideredServers(): string[] {
  const servers = useAuthenticatedServers();
  const primary = useAppSelector(primarySystemNameSelector);
  return useMemo(() => consideredServers(servers, primary), [servers, primary]);
}
