// The host side of kit actions: the kit catalogue installs a lookup that tells, per application
// and resource type, whether the kit keeps kit states and which action entries and action dialog
// it offers. Without one, every resource has the base behaviour (no kit states, no actions).
import type { ComponentType } from 'react';
import type { StatusRecord } from '../../core/api/types';

export interface KitMenuEntriesProps {
  role: number | undefined;
  server: string;
  tag: string;
  allStatus: Record<string, StatusRecord>;
  /** Opens the kit action dialog with the chosen action type. */
  openAction: (type: string) => void;
}

export interface KitActionProps {
  open: boolean;
  server: string;
  resource: string;
  type: string;
  onCancel: () => void;
  onReload: () => void;
}

export interface KitActionSupport {
  keepsKitStates: boolean;
  MenuEntries?: ComponentType<KitMenuEntriesProps>;
  Action?: ComponentType<KitActionProps>;
}

type KitActionLookup = (application: string, resourceType: string) => KitActionSupport;

const BASE: KitActionSupport = { keepsKitStates: false };
let lookup: KitActionLookup = () => BASE;

export function installKitActionLookup(next: KitActionLookup): void {
  lookup = next;
}

export function kitActionSupport(application: string, resourceType: string): KitActionSupport {
  return lookup(application, resourceType);
}

export const keepsKitStates = (application: string, resourceType: string) =>
  kitActionSupport(application, resourceType).keepsKitStates;
