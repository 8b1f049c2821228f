// Route "/resource/tree": the grid of every hierarchy against every server, its context menus,
// the operations menu, the settings panel and the refresh rules.
import { useCallback, useEffect, useMemo, useRef } from 'react';
import { totalRoleSelector } from '../../core/auth/userSelectors';
import { OnceOpened } from '../../core/shell/dialog/OnceOpened';
import { PageHeader } from '../../core/shell/header/PageHeader';
import { SurfaceTheme } from '../../core/shell/themes/SurfaceTheme';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import type { ReloadCallback } from '../../core/store/qv/refresh';
import { allStatusSelector, isQVSOLO, systemsSelector } from '../../core/store/qv/qvSelectors';
import { isUsable, operationsMenuFlags, rowHolders } from '../menus/menuRules';
import { operationsMenuEntries } from '../menus/OperationsMenuEntries';
import { ResourceContextMenu } from '../menus/ResourceContextMenu';
import { ServerContextMenu } from '../menus/ServerContextMenu';
import { TreeDialogs } from '../menus/TreeDialogs';
import { useTreeMenus } from '../menus/useTreeMenus';
import { AutoRefreshTimer } from './AutoRefreshTimer';
import { TreeGrid, type TreeGridHandle } from './grid/TreeGrid';
import { TreeSettings } from './TreeSettings';
import { useTreeGrid } from './useTreeGrid';
import { useTreeRefresh } from './useTreeRefresh';

/** The browser's own context menu is replaced on the whole page. */
function useSuppressedContextMenu() {
  useEffect(() => {
    const suppress = (event: Event) => event.preventDefault();
    document.addEventListener('contextmenu', suppress);
    return () => document.removeEventListener('contextmenu', suppress);
  }, []);
}

/**
 * When the last open menu or dialog closes and the focus was left on nothing (its element went
 * away with it), the focus returns to the grid cell that opened it.
 */
function useFocusReturn(anyOpen: boolean, focusCell: () => void) {
  const wasOpen = useRef(anyOpen);
  useEffect(() => {
    const closed = wasOpen.current && !anyOpen;
    wasOpen.current = anyOpen;
    if (!closed) return undefined;
    const timer = window.setTimeout(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body || !focused.isConnected) focusCell();
    }, 0);
    return () => window.clearTimeout(timer);
  }, [anyOpen, focusCell]);
}

export function ResourceTreePage() {
  const dispatch = useAppDispatch();
  const grid = useTreeGrid();
  const menus = useTreeMenus();
  const { guardedRefresh, refresh } = useTreeRefresh();
  const solo = useAppSelector(isQVSOLO);
  const role = useAppSelector(totalRoleSelector);
  const allStatus = useAppSelector(allStatusSelector);
  const authenticated = useAppSelector(systemsSelector);
  useSuppressedContextMenu();

  const operationFlags = useMemo(
    () => operationsMenuFlags(role, authenticated.map((s) => s.name), allStatus),
    [role, authenticated, allStatus],
  );
  const { menu } = menus;
  const context = menus.context();
  const propertiesServer = menu.kind === 'global-resource-status' && menu.tag ? rowHolders(context, menu.tag)[0]?.server : undefined;
  const usable = !!menu.server && !!menu.tag && isUsable(context, allStatus[menu.server]?.resources.find((r) => r.tag === menu.tag));
  // Dialogs wait for it before showing their result, so it hands back the refresh's promise.
  const handleReload: ReloadCallback = refresh;
  const gridRef = useRef<TreeGridHandle>(null);
  const anyOpen = menu.open || menus.kitAction.open || Object.values(menus.dialogs).some(Boolean);
  useFocusReturn(anyOpen, useCallback(() => gridRef.current?.focusActiveCell(), []));
  const onToggle = useCallback(
    (row: number, tag: string, hidden: boolean) => dispatch(uiActions.setHidden({ row, tag, hidden })),
    [dispatch],
  );

  return (
    <>
      <PageHeader
        titleKeys={['Resource', 'ResourceTree']}
        onRefresh={guardedRefresh}
        menu={() => operationsMenuEntries({
          disabled: operationFlags, solo, onOpenDialog: menus.openDialogUnselected, onNavigate: menus.navigateTo,
        })}
        settings={<TreeSettings rows={grid.rows} />}
        autoRefreshSwitch
      />
      {/* The grid is its own surface: dark in the colour-blind themes, so its texts turn light. */}
      <SurfaceTheme>
        <TreeGrid
          ref={gridRef}
          headers={grid.headers}
          serverNames={grid.serverNames}
          rows={grid.sortedRows}
          rollup={grid.rollup}
          hidden={grid.hidden}
          displayNameType={grid.displayNameType}
          onToggle={onToggle}
          onDropServer={grid.onDropServer}
          onCellContextMenu={menus.onCellContextMenu}
          onCellMenu={menus.onCellMenu}
        />
      </SurfaceTheme>
      <OnceOpened open={menu.open && menu.kind === 'server-status'}>
        <ServerContextMenu
          menu={menu} disabled={menus.disabled} solo={solo}
          onClose={menus.closeMenu} onOpenDialog={menus.openDialog} onNavigate={menus.navigateTo}
        />
      </OnceOpened>
      <OnceOpened open={menu.open && menu.kind !== 'server-status'}>
        <ResourceContextMenu
          menu={menu} disabled={menus.disabled} solo={solo} role={role} allStatus={allStatus}
          propertiesServer={propertiesServer} usable={usable}
          onClose={menus.closeMenu} onOpenDialog={menus.openDialog} onNavigate={menus.navigateTo} onKitAction={menus.openKitAction}
        />
      </OnceOpened>
      <TreeDialogs menus={menus} onReload={handleReload} />
      <AutoRefreshTimer paused={menu.open} onRefresh={guardedRefresh} />
    </>
  );
}
