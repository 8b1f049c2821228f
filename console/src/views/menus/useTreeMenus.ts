// The tree page's context menus and the dialogs they open: which cell was clicked, which entries
// are enabled, which dialog is open, and the timed resets after closing.
import { useCallback, useEffect, useRef, useState, type MouseEvent, type TouchEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import { totalRoleSelector } from '../../core/auth/userSelectors';
import { clearError } from '../../core/notifications/notificationsSlice';
import { setHeaderMenuOpen } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppStore } from '../../core/store/hooks';
import {
  allStatusSelector, allStatusSystemsOrderedSelector, commpathsSelector,
} from '../../core/store/qv/qvSelectors';
import { contextPoint } from './contextEvents';
import { allDisabled, ENTRY_NAMES, type DisabledFlags } from './entryFlags';
import {
  CLOSED_MENU, cellOf, DIALOG_RESET_MS, MENU_RESET_MS, noDialogs, type ContextMenuState, type DialogFlags, type DialogName,
} from './menuState';
import { resourceCellFlags, rowMenuFlags, serverIsAlive, serverMenuFlags, type MenuContext } from './menuRules';
import { keepsKitStates } from './kitActions';

type MenuCell = Pick<ContextMenuState, 'kind' | 'server' | 'tag'>;

function entryFlags(ctx: MenuContext, cell: MenuCell): DisabledFlags {
  if (cell.kind === 'server-status') return serverMenuFlags(ctx, cell.server as string);
  if (cell.kind === 'global-resource-status') return rowMenuFlags(ctx, cell.tag as string);
  return resourceCellFlags(ctx, cell.server as string, cell.tag as string);
}

const sameContext = (a: MenuContext, b: MenuContext) =>
  a.servers === b.servers && a.allStatus === b.allStatus && a.commpaths === b.commpaths && a.role === b.role;

const sameFlags = (a: DisabledFlags, b: DisabledFlags) => ENTRY_NAMES.every((name) => a[name] === b[name]);

export function useTreeMenus() {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const navigate = useNavigate();
  const [menu, setMenu] = useState<ContextMenuState>(CLOSED_MENU);
  const [disabled, setDisabled] = useState<DisabledFlags>(allDisabled);
  const [dialogs, setDialogs] = useState<DialogFlags>(noDialogs);
  const [kitAction, setKitAction] = useState<{ open: boolean; type?: string }>({ open: false });
  const timers = useRef<number[]>([]);

  const later = useCallback((ms: number, run: () => void) => {
    timers.current.push(window.setTimeout(run, ms));
  }, []);
  useEffect(() => () => timers.current.forEach((id) => window.clearTimeout(id)), []);

  const context = useCallback((): MenuContext => {
    const state = store.getState();
    return {
      servers: allStatusSystemsOrderedSelector(state),
      allStatus: allStatusSelector(state),
      commpaths: commpathsSelector(state),
      role: totalRoleSelector(state),
      keepsKitStates,
    };
  }, [store]);

  const forgetCell = useCallback(() => {
    setMenu(CLOSED_MENU);
    setDialogs(noDialogs());
    setDisabled(allDisabled());
  }, []);

  /** Opens the menu of the cell `target` lies in, at `point`; closes an open menu when it lies in none. */
  const openMenuAt = useCallback((target: EventTarget | null, point: { x: number; y: number }) => {
    const cell = cellOf(target);
    if (!cell) {
      setMenu((current) => (current.open ? { ...current, open: false } : current));
      return;
    }
    const ctx = context();
    if (!cell.tag && (!cell.server || !serverIsAlive(ctx, cell.server))) return;
    setDisabled(entryFlags(ctx, cell));
    setMenu({ open: true, x: point.x, y: point.y, ...cell });
  }, [context]);

  // An open menu follows the cluster: a server answering, or a state changing, while the menu is
  // open enables or disables its entries as opening it then would have.
  const { open, kind, server, tag } = menu;
  useEffect(() => {
    if (!open || !kind) return undefined;
    let last = context();
    return store.subscribe(() => {
      const now = context();
      if (sameContext(now, last)) return;
      last = now;
      const next = entryFlags(now, { kind, server, tag });
      setDisabled((current) => (sameFlags(current, next) ? current : next));
    });
  }, [open, kind, server, tag, store, context]);

  /** Right click or touch on the grid: opens the menu of the cell, or closes an open one. */
  const onCellContextMenu = useCallback((event: MouseEvent<HTMLElement> | TouchEvent<HTMLElement>) => {
    event.preventDefault();
    const point = contextPoint(event.nativeEvent);
    openMenuAt(event.target, { x: point.x - 2, y: point.y - 4 });
  }, [openMenuAt]);

  /** From the keyboard: the menu of a focused cell, under the cell's left edge. */
  const onCellMenu = useCallback((cell: HTMLElement) => {
    const rect = cell.getBoundingClientRect();
    openMenuAt(cell, { x: rect.left, y: rect.bottom });
  }, [openMenuAt]);

  const closeMenu = useCallback(() => {
    setMenu((current) => ({ ...current, open: false }));
    later(MENU_RESET_MS, forgetCell);
  }, [later, forgetCell]);

  const openDialog = useCallback((name: DialogName) => {
    dispatch(setHeaderMenuOpen(false));
    setDialogs({ ...noDialogs(), [name]: true });
    setMenu((current) => ({ ...current, open: false }));
  }, [dispatch]);

  /** From the operations menu: no server or tag preselected. */
  const openDialogUnselected = useCallback((name: DialogName) => {
    setMenu(CLOSED_MENU);
    openDialog(name);
  }, [openDialog]);

  const navigateTo = useCallback((path: string) => {
    setMenu((current) => ({ ...current, open: false }));
    navigate(path);
    later(MENU_RESET_MS, forgetCell);
  }, [navigate, later, forgetCell]);

  const cancelDialog = useCallback(() => {
    setDialogs(noDialogs());
    setDisabled(allDisabled());
    setKitAction({ open: false });
    later(DIALOG_RESET_MS, () => {
      dispatch(clearError());
      setMenu((current) => (current.open ? current : CLOSED_MENU));
    });
  }, [dispatch, later]);

  const cancelCreateResource = useCallback(() => {
    setDialogs((current) => ({ ...current, createResource: false }));
  }, []);

  /** After creating a hierarchy: extend it at once from the server it was created on. */
  const extendCreated = useCallback((server: string, tag: string) => {
    setMenu((current) => ({ ...current, open: false, server, tag }));
    setDialogs({ ...noDialogs(), extendResource: true });
  }, []);

  const openKitAction = useCallback((type: string) => {
    dispatch(setHeaderMenuOpen(false));
    setKitAction({ open: true, type });
    setMenu((current) => ({ ...current, open: false }));
  }, [dispatch]);

  return {
    menu, disabled, dialogs, kitAction, context,
    onCellContextMenu, onCellMenu, openDialog, openDialogUnselected, closeMenu, navigateTo, cancelDialog, cancelCreateResource,
    extendCreated, openKitAction,
  };
}

export type TreeMenus = ReturnType<typeof useTreeMenus>;
