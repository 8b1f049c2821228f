// Route "/server/communicationpath": the summary of path health and one table per server pair.
import MenuItem from '@mui/material/MenuItem';
import { useCallback, useEffect, useMemo, useState } from 'react';
import { ROLE_ADMIN } from '../../core/auth/roles';
import { primarySystemNameSelector, totalRoleSelector } from '../../core/auth/userSelectors';
import { Message } from '../../core/i18n/Message';
import { AutoRefreshIntervalSetting } from '../../core/shell/header/AutoRefreshIntervalSetting';
import { PageHeader } from '../../core/shell/header/PageHeader';
import { autoRefreshIntervalSelector, autoRefreshSelector, isDialogGlobalOpen } from '../../core/shell/uiSelectors';
import { refreshUpdateTime } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { commpathsSelector, loadingSelector } from '../../core/store/qv/qvSelectors';
import { fetchAllStatus } from '../../core/store/qv/qvThunks';
import { CreateCommPathDialog } from './CreateCommPathDialog';
import { DeleteCommPathDialog } from './DeleteCommPathDialog';
import { PairTableView } from './PairTableView';
import { StatusSummary } from './StatusSummary';
import { buildPairTables, summaryHealth } from './pairTables';
import { useConsideredServers } from './useConsideredServers';

export function CommPathPage() {
  const dispatch = useAppDispatch();
  const primary = useAppSelector(primarySystemNameSelector);
  const role = useAppSelector(totalRoleSelector);
  const lists = useAppSelector(commpathsSelector);
  const loading = useAppSelector(loadingSelector);
  const dialogOpen = useAppSelector(isDialogGlobalOpen);
  const autoRefresh = useAppSelector(autoRefreshSelector);
  const interval = useAppSelector(autoRefreshIntervalSelector);
  const servers = useConsideredServers();
  const [open, setOpen] = useState<'create' | 'delete' | undefined>();

  const refresh = useCallback(async () => {
    await dispatch(fetchAllStatus(primary));
    dispatch(refreshUpdateTime());
  }, [dispatch, primary]);

  useEffect(() => {
    void refresh();
    // Once on opening the page.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    if (!autoRefresh || loading || dialogOpen) return undefined;
    const timer = setTimeout(() => void refresh(), interval * 1000);
    return () => clearTimeout(timer);
  }, [autoRefresh, loading, dialogOpen, interval, refresh]);

  const health = useMemo(() => summaryHealth(servers, lists), [servers, lists]);
  const tables = useMemo(() => buildPairTables(servers, lists), [servers, lists]);
  const admin = role === ROLE_ADMIN;

  return (
    <>
      <PageHeader
        titleKeys={['Server', 'CommunicationPath']}
        onRefresh={() => void refresh()}
        settings={<AutoRefreshIntervalSetting />}
        autoRefreshSwitch
        menu={(close) => [
          <MenuItem key="create" id="createCommPathMenuItem" disabled={!admin} onClick={() => { close(); setOpen('create'); }}>
            <Message id="CreateCommunicationPath" elementId="createCommPathMenuText" />
          </MenuItem>,
          <MenuItem key="delete" id="deleteCommPathMenuItem" disabled={!admin} onClick={() => { close(); setOpen('delete'); }}>
            <Message id="DeleteCommunicationPath" elementId="deleteCommPathMenuText" />
          </MenuItem>,
        ]}
      />
      <StatusSummary health={health} />
      <div id="commPathTables">
        {tables.map((table) => <PairTableView key={`${table.localServer}-${table.remoteServer}`} table={table} />)}
      </div>
      <CreateCommPathDialog open={open === 'create'} onCancel={() => setOpen(undefined)} onReload={refresh} />
      <DeleteCommPathDialog open={open === 'delete'} onCancel={() => setOpen(undefined)} onReload={refresh} />
    </>
  );
}
