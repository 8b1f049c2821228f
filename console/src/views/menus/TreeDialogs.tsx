// The dialogs the tree's menus open, each given the menu's server and tag, each drawn (and its
// code fetched) from its first opening on.
import { lazy, Suspense } from 'react';
import { OnceOpened } from '../../core/shell/dialog/OnceOpened';
import type { ReloadCallback } from '../../core/store/qv/refresh';
import { CreateResourceDialog } from '../../operations/create';
import { ExtendResourceDialog } from '../../operations/extend';
import { LazyEditPropertiesDialog } from '../../operations/properties/LazyDialogs';
import { CreateCommPathDialog, DeleteCommPathDialog, EditServerPropertiesDialog, InOutServiceDialog, KitActionDialog } from './treeDialogParts';
import type { TreeMenus } from './useTreeMenus';

// Loaded on their first opening.
const RemovalDialog = lazy(() => import('../../operations/unextend').then((m) => ({ default: m.RemovalDialog })));
const DependencyDialog = lazy(() => import('../../operations/dependencies').then((m) => ({ default: m.DependencyDialog })));

export interface TreeDialogsProps {
  menus: TreeMenus;
  /** The tree's unconditional refresh; dialogs may await it before showing their result. */
  onReload: ReloadCallback;
}

export function TreeDialogs({ menus, onReload }: TreeDialogsProps) {
  const { dialogs, menu, kitAction, cancelDialog, cancelCreateResource, extendCreated } = menus;
  return (
    <>
      <OnceOpened open={dialogs.inService}>
        <InOutServiceDialog open={dialogs.inService} actionType="InService" server={menu.server} tag={menu.tag} onCancel={cancelDialog} onReload={onReload} />
      </OnceOpened>
      <OnceOpened open={dialogs.outOfService}>
        <InOutServiceDialog open={dialogs.outOfService} actionType="OutOfService" server={menu.server} tag={menu.tag} onCancel={cancelDialog} onReload={onReload} />
      </OnceOpened>
      <OnceOpened open={dialogs.createResource}>
        <CreateResourceDialog
          open={dialogs.createResource}
          server={menu.server}
          handleDialogCancel={cancelCreateResource}
          handleReload={onReload}
          onClickExtendResource={extendCreated}
        />
      </OnceOpened>
      <OnceOpened open={dialogs.createCommPath}>
        <CreateCommPathDialog open={dialogs.createCommPath} server={menu.server} onCancel={cancelDialog} onReload={onReload} />
      </OnceOpened>
      <OnceOpened open={dialogs.deleteCommPath}>
        <DeleteCommPathDialog open={dialogs.deleteCommPath} server={menu.server} onCancel={cancelDialog} onReload={onReload} />
      </OnceOpened>
      <OnceOpened open={dialogs.editServerProperties}>
        <EditServerPropertiesDialog open={dialogs.editServerProperties} server={menu.server} onCancel={cancelDialog} />
      </OnceOpened>
      <OnceOpened open={dialogs.extendResource}>
        <ExtendResourceDialog open={dialogs.extendResource} server={menu.server} resource={menu.tag} handleDialogCancel={cancelDialog} handleReload={onReload} />
      </OnceOpened>
      <OnceOpened open={dialogs.editProperties}>
        <LazyEditPropertiesDialog open={dialogs.editProperties} server={menu.server} resource={menu.tag} onCancel={cancelDialog} onReload={onReload} />
      </OnceOpened>
      <OnceOpened open={dialogs.unextendResource}>
        <Suspense fallback={null}>
          <RemovalDialog open={dialogs.unextendResource} actionType="Unextend" server={menu.server} tag={menu.tag} onCancel={cancelDialog} onReload={onReload} />
        </Suspense>
      </OnceOpened>
      <OnceOpened open={dialogs.deleteResource}>
        <Suspense fallback={null}>
          <RemovalDialog open={dialogs.deleteResource} actionType="DeleteResource" server={menu.server} tag={menu.tag} onCancel={cancelDialog} onReload={onReload} />
        </Suspense>
      </OnceOpened>
      <OnceOpened open={dialogs.createDependency}>
        <Suspense fallback={null}>
          <DependencyDialog open={dialogs.createDependency} mode="create" server={menu.server} tag={menu.tag} onCancel={cancelDialog} onReload={onReload} />
        </Suspense>
      </OnceOpened>
      <OnceOpened open={dialogs.deleteDependency}>
        <Suspense fallback={null}>
          <DependencyDialog open={dialogs.deleteDependency} mode="delete" server={menu.server} tag={menu.tag} onCancel={cancelDialog} onReload={onReload} />
        </Suspense>
      </OnceOpened>
      <OnceOpened open={kitAction.open}>
        <KitActionDialog open={kitAction.open} server={menu.server} tag={menu.tag} type={kitAction.type} onCancel={cancelDialog} onReload={onReload} />
      </OnceOpened>
    </>
  );
}
