// Route "/resource/properties[/:node/:tag]": one resource on one server: its kit's panel, general
// facts and state, equivalencies with priorities and relations, and the operations on it.
import Alert from '@mui/material/Alert';
import Card from '@mui/material/Card';
import CardContent from '@mui/material/CardContent';
import Divider from '@mui/material/Divider';
import Grid from '@mui/material/Grid';
import { Suspense, useEffect, useMemo } from 'react';
import { ROLE_ADMIN } from '../../core/auth/roles';
import { totalRoleSelector } from '../../core/auth/userSelectors';
import { Message } from '../../core/i18n/Message';
import { PageHeader } from '../../core/shell/header/PageHeader';
import { uiActions, type PropertiesModalOpen } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { allStatusSelector, isQVSOLO, loadingSelector } from '../../core/store/qv/qvSelectors';
import { findKitDescriptorById } from '../../kits/registry';
import { kitActionSupport } from '../menus/kitActions';
import { MenuEntry } from '../menus/MenuEntry';
import { ServerSelector } from '../server/ServerSelector';
import { EquivalenciesCard } from './cards/EquivalenciesCard';
import { RelationsCard } from './cards/RelationsCard';
import { ResourceGeneralCard } from './cards/ResourceGeneralCard';
import { PropertiesDialogs } from './PropertiesDialogs';
import { equivalencyRows, relationsOf } from './propertyRecord';
import { ResourceSelector } from './ResourceSelector';
import { useShownResource } from './useShownResource';

const CARD_SIZE = { xs: 12, md: 6, xl: 4 };
const ALL_CLOSED: PropertiesModalOpen = { editProperties: false, reorderEquivs: false, resourceAction: false, resourceActionType: undefined };

export function ResourcePropertiesPage() {
  const dispatch = useAppDispatch();
  const page = useShownResource();
  const { record, shown } = page;
  const role = useAppSelector(totalRoleSelector);
  const solo = useAppSelector(isQVSOLO);
  const loading = useAppSelector(loadingSelector);
  const allStatus = useAppSelector(allStatusSelector);
  const admin = role === ROLE_ADMIN;

  const descriptor = useMemo(() => (record ? findKitDescriptorById(record.kit_properties?.ark_id) : undefined), [record]);
  const rows = useMemo(() => equivalencyRows(record), [record]);
  const openDialog = (which: Partial<PropertiesModalOpen>) => dispatch(uiActions.setPropertiesModalOpen({ ...ALL_CLOSED, ...which }));
  useEffect(() => () => {
    dispatch(uiActions.setPropertiesModalOpen(ALL_CLOSED));
  }, [dispatch]);

  const KitEntries = record ? kitActionSupport(record.application ?? '', record.resource ?? '').MenuEntries : undefined;
  const KitPanel = descriptor?.hasKitProperties() ? descriptor.getKitPropertiesComponent() : undefined;
  const reorder = admin && !solo && rows.length > 0 ? () => openDialog({ reorderEquivs: true }) : undefined;

  const menu = (close: () => void) => [
    <MenuEntry
      key="edit"
      id="PropertiesEditMenuItem"
      label="EditProperties"
      disabled={!admin}
      onClick={() => {
        close();
        openDialog({ editProperties: true });
      }}
    />,
    ...(solo ? [] : [
      <MenuEntry
        key="reorder"
        id="PropertiesReorderMenuItem"
        label="ReorderPriority"
        disabled={!reorder}
        onClick={() => {
          close();
          reorder?.();
        }}
      />,
    ]),
    ...(KitEntries ? [
      <Divider key="kitDivider" />,
      <KitEntries
        key="kitEntries"
        role={role}
        server={shown.server}
        tag={shown.tag}
        allStatus={allStatus}
        openAction={(type) => {
          close();
          openDialog({ resourceAction: true, resourceActionType: type });
        }}
      />,
    ] : []),
  ];

  const relations = record ? relationsOf(record, page.hierarchies) : undefined;

  return (
    <>
      <PageHeader titleKeys={['Resource', 'Properties']} onRefresh={() => void page.refresh()} menu={menu} menuDisabled={!record} />
      <ServerSelector servers={page.servers} value={page.selected} onChange={page.select} />
      {page.tags && page.tags.length > 0 && <ResourceSelector tags={page.tags} value={shown.tag} onChange={page.showTag} />}
      {record && descriptor && relations ? (
        <Grid container spacing={2} id="resourceProperties" data-server={shown.server} data-tag={shown.tag}>
          {KitPanel && (
            <Grid size={CARD_SIZE} id="kitPropertiesPanel">
              <Card variant="outlined" sx={{ height: '100%' }}>
                <CardContent>
                  <Suspense fallback={null}>
                    <KitPanel kitProperties={record.kit_properties ?? {}} tag={record.tag} />
                  </Suspense>
                </CardContent>
              </Card>
            </Grid>
          )}
          <Grid size={CARD_SIZE}><ResourceGeneralCard record={record} descriptor={descriptor} solo={solo} /></Grid>
          {!solo && <Grid size={CARD_SIZE}><EquivalenciesCard rows={rows} onReorder={reorder} /></Grid>}
          <Grid size={CARD_SIZE}><RelationsCard {...relations} /></Grid>
        </Grid>
      ) : (
        !loading && <Alert id="noDataAvailable" severity="info"><Message id="NoDataAvailable" /></Alert>
      )}
      <PropertiesDialogs shown={shown} rows={rows} onReload={(afterKitAction) => void page.reload(afterKitAction)} />
    </>
  );
}
