// Presentations of the kits that report their own kit state: the mirror, DRBD, SAP and SAP HANA.
import type { KitStatusStyle } from '../../operations/kitform/types';
import { basePresentation, type StatusPresentation } from './base';
import { kitStateIconOf, pendingKitStateIcon, type KitStateIcon } from './kitStateIcons';

interface KitStateRow {
  style: KitStatusStyle;
  icon: KitStateIcon;
  text: string;
  propertyText?: string;
}

const row = (style: KitStatusStyle, icon: KitStateIcon, text: string, propertyText?: string): KitStateRow => ({ style, icon, text, propertyText });

// Shown while the kit state has not been reported: an empty text.
const EMPTY_TEXT = { id: 'KitStatePending', values: { value: '' } };

type Look = { row: KitStateRow } | { base: string | undefined } | { pending: string | undefined };

/** A presentation from a lookup that picks a table row, the base presentation of a value, or pending. */
function tablePresentation(look: (state: string | undefined, kitState?: string) => Look, showBoth: StatusPresentation['showBoth']): StatusPresentation {
  return {
    hasKitState: true,
    style: (state, kitState) => {
      const found = look(state, kitState);
      if ('row' in found) return found.row.style;
      return basePresentation.style('base' in found ? found.base : found.pending);
    },
    icon: (state, kitState) => {
      const found = look(state, kitState);
      if ('row' in found) return kitStateIconOf(found.row.icon);
      return 'base' in found ? basePresentation.icon(found.base) : pendingKitStateIcon();
    },
    text: (state, kitState) => {
      const found = look(state, kitState);
      if ('row' in found) return { id: found.row.text };
      return 'base' in found ? basePresentation.text(found.base) : EMPTY_TEXT;
    },
    propertyText: (state, kitState) => {
      const found = look(state, kitState);
      if ('row' in found) return { id: found.row.propertyText ?? found.row.text };
      return 'base' in found ? basePresentation.propertyText(found.base) : EMPTY_TEXT;
    },
    showBoth,
  };
}

const has = <T>(table: Record<string, T>, key: string | undefined): key is string => key !== undefined && Object.hasOwn(table, key);

// ---- Mirror: the kit state, or the resource state while in service ----

const MIRROR: Record<string, KitStateRow> = {
  Source: row('active', 'source', 'NetRaid_StatusSource', 'NetRaid_PropertyStatusSource'),
  InSync: row('standBy', 'inSync', 'NetRaid_StatusInSync', 'NetRaid_PropertyStatusInSync'),
  OutOfSync: row('warning', 'outOfSync', 'NetRaid_StatusOutOfSync', 'NetRaid_PropertyStatusOutOfSync'),
  WaitForSource: row('warning', 'outOfSync', 'NetRaid_StatusWaitForSource', 'NetRaid_PropertyStatusWaitForSource'),
  WaitToConnect: row('warning', 'outOfSync', 'NetRaid_StatusWaitToConnect', 'NetRaid_PropertyStatusWaitToConnect'),
  Resync: row('standBy', 'resyncing', 'NetRaid_StatusResync', 'NetRaid_PropertyStatusResync'),
  Paused: row('standBy', 'paused', 'NetRaid_StatusPaused', 'NetRaid_PropertyStatusPaused'),
  KModFailure: row('failed', 'cross', 'NetRaid_StatusKModFailure', 'NetRaid_PropertyStatusKModFailure'),
};

export const mirrorPresentation = tablePresentation((state, kitState) => {
  const value = kitState ?? state;
  if (value === 'ISP' || value === 'ISU') return { row: MIRROR.Source };
  if (has(MIRROR, value) && value !== 'Source') return { row: MIRROR[value] };
  return kitState === undefined ? { pending: state } : { base: value };
}, () => true);

// ---- DRBD: the kit state only; another value shows the resource state as the base does ----

const DRBD: Record<string, KitStateRow> = {
  ISP: row('active', 'source', 'DrbdStatusPrimary', 'DrbdPropertyStatusPrimary'),
  ISU: row('warning', 'exclamation', 'DrbdStatusPrimary', 'DrbdPropertyStatusPrimary'),
  Primary: row('unknown', 'question', 'DrbdStatusPrimary', 'DrbdPropertyStatusPrimary'),
  OSU: row('standBy', 'down', 'DrbdStatusConsistentDown', 'DrbdPropertyStatusStandby'),
  SyncSource: row('standBy', 'resyncing', 'DrbdStatusSyncSource', 'DrbdPropertyStatusResyncing'),
  SyncTarget: row('standBy', 'resyncing', 'DrbdStatusSyncTarget', 'DrbdPropertyStatusResyncing'),
  PausedSync: row('standBy', 'paused', 'DrbdStatusPausedSync', 'DrbdPropertyStatusPausedSync'),
  Paused: row('standBy', 'paused', 'DrbdStatusPaused', 'DrbdPropertyStatusPaused'),
  Suspended: row('standBy', 'paused', 'DrbdStatusSuspended', 'DrbdPropertyStatusSuspended'),
  Verify: row('standBy', 'inSync', 'DrbdStatusVerify', 'DrbdPropertyStatusVerify'),
  VerifyMismatch: row('warning', 'outOfSync', 'DrbdStatusVerifyMismatch', 'DrbdPropertyStatusVerifyMismatch'),
  UpToDateOutOfSync: row('warning', 'outOfSync', 'DrbdStatusUpToDateOutOfSync', 'DrbdPropertyStatusUpToDateOutOfSync'),
  UpToDateWarn: row('warning', 'outOfSync', 'DrbdStatusUpToDateWarn', 'DrbdPropertyStatusUpToDateWarn'),
  UpToDateActive: row('standBy', 'inSync', 'DrbdStatusUpToDate', 'DrbdPropertyStatusUpToDate'),
  DisklessActive: row('failed', 'cross', 'DrbdStatusDiskless', 'DrbdPropertyStatusDiskless'),
  OutdatedActive: row('warning', 'outOfSync', 'DrbdStatusOutdated', 'DrbdPropertyStatusOutOfSync'),
  InconsistentActive: row('warning', 'outOfSync', 'DrbdStatusInconsistent', 'DrbdPropertyStatusInconsistent'),
  DetachingActive: row('standBy', 'inSync', 'DrbdStatusDetaching', 'DrbdPropertyStatusDetaching'),
  FailedActive: row('failed', 'cross', 'DrbdStatusFailed', 'DrbdPropertyStatusFailed'),
  UpToDateUp: row('standBy', 'inSync', 'DrbdStatusUpToDate', 'DrbdPropertyStatusUpToDate'),
  DisklessUp: row('failed', 'cross', 'DrbdStatusDiskless', 'DrbdPropertyStatusDiskless'),
  OutdatedUp: row('warning', 'outOfSync', 'DrbdStatusOutdated', 'DrbdPropertyStatusOutOfSync'),
  InconsistentUp: row('warning', 'outOfSync', 'DrbdStatusInconsistent', 'DrbdPropertyStatusInconsistent'),
  DetachingUp: row('unknown', 'question', 'DrbdStatusDetaching', 'DrbdPropertyStatusDetaching'),
  FailedUp: row('failed', 'cross', 'DrbdStatusFailed', 'DrbdPropertyStatusFailed'),
  NegotiatingUp: row('standBy', 'down', 'DrbdStatusNegotiating', 'DrbdPropertyStatusNegotiating'),
  AttachingUp: row('standBy', 'down', 'DrbdStatusAttaching', 'DrbdPropertyStatusAttaching'),
  ConsistentDown: row('standBy', 'down', 'DrbdStatusConsistentDown', 'DrbdPropertyStatusConsistentDown'),
  InconsistentDown: row('warning', 'outOfSync', 'DrbdStatusInconsistentDown', 'DrbdPropertyStatusInconsistent'),
  OutdatedDown: row('warning', 'outOfSync', 'DrbdStatusOutdatedDown', 'DrbdPropertyStatusOutOfSync'),
  DUnknownDown: row('unknown', 'question', 'DrbdStatusDUnknownDown', 'DrbdPropertyStatusUnknown'),
  DevMountedDown: row('warning', 'outOfSync', 'DrbdStatusDevMountedDown', 'DrbdPropertyStatusDevMounted'),
};

export const DRBD_KIT_STATES = Object.keys(DRBD);

export const drbdPresentation = tablePresentation((state, kitState) => {
  if (has(DRBD, kitState)) return { row: DRBD[kitState] };
  return kitState === undefined ? { pending: state } : { base: state };
}, () => true);

// ---- SAP: attention for ISU, the base presentation otherwise ----

const SAP_ATTENTION = row('warning', 'attention', 'SapStatusAttentionNeeded');

export const sapPresentation = tablePresentation((state, kitState) => {
  const value = kitState ?? state;
  if (value === 'ISU') return { row: SAP_ATTENTION };
  return kitState === undefined ? { pending: state } : { base: value };
}, (state, kitState) => (kitState ?? state) === 'ISU');

// ---- SAP HANA: 22 replication-aware codes ----

const HANA: Record<string, KitStateRow> = Object.fromEntries(([
  ['ISP', 'active', 'check'],
  ['ISPHSRDisabled', 'active', 'check'],
  ['ISPSapStartSrvNotRunning', 'warning', 'exclamation'],
  ['ISPUnknownReplMode', 'warning', 'exclamation'],
  ['ISPSuspended', 'warning', 'exclamation'],
  ['ISPHDBNotRunning', 'failed', 'cross'],
  ['ISPSecondary', 'failed', 'cross'],
  ['OSUStopped', 'standBy', 'down'],
  ['OSUHDBRunning', 'standBy', 'down'],
  ['OSUSplitBrain', 'standBy', 'down'],
  ['SecondaryActive', 'standBy', 'down'],
  ['SecondarySyncing', 'standBy', 'repeat'],
  ['SecondaryInitializing', 'warning', 'exclamation'],
  ['OSUSapStartSrvNotRunning', 'warning', 'exclamation'],
  ['OSUUnknownReplMode', 'warning', 'exclamation'],
  ['OSUSuspended', 'warning', 'exclamation'],
  ['OSUHSRDisabled', 'warning', 'exclamation'],
  ['OSUHSRError', 'warning', 'exclamation'],
  ['OSUHDBNotRunning', 'failed', 'cross'],
  ['OSUPrimary', 'failed', 'cross'],
  ['SecondaryUnknownHSRStatus', 'unknown', 'question'],
  ['OSUUnexpectedHSRState', 'unknown', 'question'],
] as [string, KitStatusStyle, KitStateIcon][]).map(([code, style, icon]) => [code, row(style, icon, `HanaPropertiesState${code}`)]));

export const HANA_STATE_CODES = Object.keys(HANA);

export const hanaPresentation = tablePresentation((_state, kitState) => {
  if (has(HANA, kitState)) return { row: HANA[kitState] };
  return kitState === undefined ? { pending: _state } : { base: kitState };
}, () => true);
