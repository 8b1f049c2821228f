// Route "/server/properties[/:node]": general facts and failover policies of the selected server.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import MenuItem from '@mui/material/MenuItem';
import { useEffect, useRef, useState } from 'react';
import { ROLE_ADMIN } from '../../core/auth/roles';
import { primarySystemNameSelector, totalRoleSelector } from '../../core/auth/userSelectors';
import { Message } from '../../core/i18n/Message';
import { clearError } from '../../core/notifications/notificationsSlice';
import { PageHeader } from '../../core/shell/header/PageHeader';
import { refreshUpdateTime } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import {
  allStatusSystemsSelector, isQVSOLO, loadingSelector, serverPropertySelector, statusRefreshesSelector,
} from '../../core/store/qv/qvSelectors';
import { fetchAllStatus, fetchServerProperty } from '../../core/store/qv/qvThunks';
import { EditServerPropertiesDialog } from './EditServerPropertiesDialog';
import { FailoverCard, GeneralCard, type ServerPropertyRecord } from './PropertyCards';
import { ServerSelector } from './ServerSelector';
import { useSelectedServer } from './useSelectedServer';

export function ServerPropertiesPage() {
  const dispatch = useAppDispatch();
  const { selected, servers, select } = useSelectedServer();
  const primary = useAppSelector(primarySystemNameSelector);
  const role = useAppSelector(totalRoleSelector);
  const solo = useAppSelector(isQVSOLO);
  const loading = useAppSelector(loadingSelector);
  const refreshes = useAppSelector(statusRefreshesSelector);
  const alive = useAppSelector((state) => allStatusSystemsSelector(state).find((s) => s.name === selected)?.state === 'ALIVE');
  const record = useAppSelector(serverPropertySelector)[selected] as ServerPropertyRecord | undefined;
  const [editOpen, setEditOpen] = useState(false);
  const entered = useRef(false);
  const authenticated = servers.includes(selected);

  // Opening the page, or a new selection: fetch (a new selection also clears the errors).
  useEffect(() => {
    if (!selected || editOpen) return;
    if (entered.current) dispatch(clearError());
    else dispatch(refreshUpdateTime());
    entered.current = true;
    void dispatch(fetchServerProperty(selected));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [selected, dispatch]);

  // After every finished status refresh, also one that left the server list as it was (Refresh
  // must show policies changed elsewhere).
  const seenRefreshes = useRef(refreshes);
  useEffect(() => {
    if (refreshes === seenRefreshes.current) return;
    seenRefreshes.current = refreshes;
    if (!editOpen && authenticated && alive) void dispatch(fetchServerProperty(selected));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [refreshes, dispatch]);

  const refresh = async () => {
    await dispatch(fetchAllStatus(primary));
    dispatch(refreshUpdateTime());
  };

  return (
    <>
      <PageHeader
        titleKeys={['Server', 'Properties']}
        onRefresh={() => void refresh()}
        menu={solo ? undefined : (close) => (
          <MenuItem
            id="editServerPropertiesMenuItem"
            disabled={role !== ROLE_ADMIN}
            onClick={() => {
              close();
              setEditOpen(true);
            }}
          >
            <Message id="EditProperties" elementId="editServerPropertiesMenuText" />
          </MenuItem>
        )}
      />
      <ServerSelector servers={servers} value={selected} onChange={select} />
      {alive && record ? (
        <Box id="serverProperties" sx={{ display: 'grid', gap: 2, gridTemplateColumns: { xs: '1fr', lg: '1fr 1fr' }, alignItems: 'start' }}>
          <GeneralCard record={record} />
          {!solo && <FailoverCard failover={record.policies?.failover} />}
        </Box>
      ) : (
        !loading && <Alert id="noDataAvailable" severity="info"><Message id="NoDataAvailable" /></Alert>
      )}
      <EditServerPropertiesDialog open={editOpen} server={selected} onCancel={() => setEditOpen(false)} />
    </>
  );
}
