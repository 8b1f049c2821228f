// Names of the dialogs the tree's menus open, and what a context menu remembers.
import type { CellKind } from '../tree/model/types';

export const DIALOG_NAMES = [
  'inService', 'outOfService', 'createResource', 'extendResource', 'unextendResource', 'deleteResource',
  'createDependency', 'deleteDependency', 'createCommPath', 'deleteCommPath', 'editProperties', 'editServerProperties',
] as const;

export type DialogName = (typeof DIALOG_NAMES)[number];

export type DialogFlags = Record<DialogName, boolean>;

export const noDialogs = (): DialogFlags =>
  Object.fromEntries(DIALOG_NAMES.map((name) => [name, false])) as DialogFlags;

export interface ContextMenuState {
  open: boolean;
  x: number;
  y: number;
  server?: string;
  tag?: string;
  kind?: CellKind;
}

export const CLOSED_MENU: ContextMenuState = { open: false, x: 0, y: 0 };

/** Delay before a closed menu forgets its cell, after navigating or dismissing. */
export const MENU_RESET_MS = 200;
/** Delay before a cancelled dialog's server, tag and error list are cleared. */
export const DIALOG_RESET_MS = 500;

/** The cell a context event was raised on, from the data its element carries. */
export function cellOf(target: EventTarget | null): { kind: CellKind; server?: string; tag?: string } | undefined {
  if (!(target instanceof Element)) return undefined;
  const cell = target.closest<HTMLElement>('[data-cell-kind]');
  if (!cell) return undefined;
  const { cellKind, server, tag } = cell.dataset;
  return { kind: cellKind as CellKind, server: server || undefined, tag: tag || undefined };
}
