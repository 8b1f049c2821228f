import { render } from '@testing-library/react';
import { catalogs } from '../../locales';
import { HANA_STATE_CODES, drbdPresentation, hanaPresentation, mirrorPresentation, sapPresentation } from './kitStatePresentations';
import type { StatusPresentation } from './base';

const iconId = (presentation: StatusPresentation, state?: string, kitState?: string) => {
  const { container } = render(presentation.icon(state, kitState));
  return container.firstElementChild?.id;
};

// state, kit state, style, icon id, tree text, properties text, icon and text together
type Case = [string, string | undefined, string, string, string, string, boolean];

describe.each<[string, StatusPresentation, Case[]]>([
  ['mirror', mirrorPresentation, [
    ['ISP', undefined, 'active', 'ResourceStatusIcon_Source', 'NetRaid_StatusSource', 'NetRaid_PropertyStatusSource', true],
    ['OSU', 'InSync', 'standBy', 'ResourceStatusIcon_InSync', 'NetRaid_StatusInSync', 'NetRaid_PropertyStatusInSync', true],
    ['OSU', 'KModFailure', 'failed', 'ResourceStatusIcon_Failed', 'NetRaid_StatusKModFailure', 'NetRaid_PropertyStatusKModFailure', true],
    ['OSU', 'ILLSTATE', 'illegal', 'ResourceStatusIcon_Illegal', 'Illegal', 'Illegal', true],
    ['OSU', 'Source', 'unknown', 'ResourceStatusIcon_Unknown', 'UnknownState', 'UnknownState', true],
    ['OSU', undefined, 'standBy', 'ResourceStatusIcon_Pending', 'KitStatePending', 'KitStatePending', true],
  ]],
  ['DRBD', drbdPresentation, [
    ['ISP', 'ISU', 'warning', 'ResourceStatusIcon_Warning', 'DrbdStatusPrimary', 'DrbdPropertyStatusPrimary', true],
    ['OSU', 'OSU', 'standBy', 'ResourceStatusIcon_Standby', 'DrbdStatusConsistentDown', 'DrbdPropertyStatusStandby', true],
    ['OSU', 'DetachingUp', 'unknown', 'ResourceStatusIcon_Unknown', 'DrbdStatusDetaching', 'DrbdPropertyStatusDetaching', true],
    ['OSU', 'SyncTarget', 'standBy', 'ResourceStatusIcon_Resyncing', 'DrbdStatusSyncTarget', 'DrbdPropertyStatusResyncing', true],
    ['OSF', 'Whatever', 'failed', 'ResourceStatusIcon_Failed', 'Failed', 'Failed', true],
    ['OSU', 'DevMountedDown', 'warning', 'ResourceStatusIcon_OutOfSync', 'DrbdStatusDevMountedDown', 'DrbdPropertyStatusDevMounted', true],
    ['OSU', 'DUnknownDown', 'unknown', 'ResourceStatusIcon_Unknown', 'DrbdStatusDUnknownDown', 'DrbdPropertyStatusUnknown', true],
    ['ISP', undefined, 'active', 'ResourceStatusIcon_Pending', 'KitStatePending', 'KitStatePending', true],
  ]],
  ['SAP', sapPresentation, [
    ['ISP', 'ISU', 'warning', 'ResourceStatusIcon_Attention', 'SapStatusAttentionNeeded', 'SapStatusAttentionNeeded', true],
    ['ISU', undefined, 'warning', 'ResourceStatusIcon_Attention', 'SapStatusAttentionNeeded', 'SapStatusAttentionNeeded', true],
    ['ISU', 'ISP', 'active', 'ResourceStatusIcon_Active', 'Active', 'Active', false],
    ['ISP', undefined, 'active', 'ResourceStatusIcon_Pending', 'KitStatePending', 'KitStatePending', false],
  ]],
  ['SAP HANA', hanaPresentation, [
    ['ISP', 'SecondarySyncing', 'standBy', 'ResourceStatusIcon_Syncing', 'HanaPropertiesStateSecondarySyncing', 'HanaPropertiesStateSecondarySyncing', true],
    ['ISP', 'ISPSecondary', 'failed', 'ResourceStatusIcon_Failed', 'HanaPropertiesStateISPSecondary', 'HanaPropertiesStateISPSecondary', true],
    ['OSU', 'OSUUnexpectedHSRState', 'unknown', 'ResourceStatusIcon_Unknown', 'HanaPropertiesStateOSUUnexpectedHSRState', 'HanaPropertiesStateOSUUnexpectedHSRState', true],
    ['ISP', 'NoSuchCode', 'unknown', 'ResourceStatusIcon_Unknown', 'UnknownState', 'UnknownState', true],
    ['ISP', undefined, 'active', 'ResourceStatusIcon_Pending', 'KitStatePending', 'KitStatePending', true],
  ]],
])('%s presentation', (_kit, presentation, cases) => {
  it('reports a kit state of its own', () => expect(presentation.hasKitState).toBe(true));

  it.each<Case>(cases)('state %s, kit state %s: %s', (state, kitState, style, icon, text, propertyText, both) => {
    expect(presentation.style(state, kitState)).toBe(style);
    expect(iconId(presentation, state, kitState)).toBe(icon);
    expect(presentation.text(state, kitState).id).toBe(text);
    expect(presentation.propertyText(state, kitState).id).toBe(propertyText);
    expect(presentation.showBoth(state, kitState)).toBe(both);
  });
});

describe('kit state texts', () => {
  const KIT_STATES = {
    mirror: [mirrorPresentation, ['ISP', 'InSync', 'OutOfSync', 'WaitForSource', 'WaitToConnect', 'Resync', 'Paused', 'KModFailure']],
    drbd: [drbdPresentation, ['ISP', 'ISU', 'Primary', 'OSU', 'SyncSource', 'SyncTarget', 'PausedSync', 'Paused', 'Suspended', 'Verify',
      'VerifyMismatch', 'UpToDateOutOfSync', 'UpToDateWarn', 'UpToDateActive', 'DisklessActive', 'OutdatedActive', 'InconsistentActive',
      'DetachingActive', 'FailedActive', 'UpToDateUp', 'DisklessUp', 'OutdatedUp', 'InconsistentUp', 'DetachingUp', 'FailedUp',
      'NegotiatingUp', 'AttachingUp', 'ConsistentDown', 'InconsistentDown', 'OutdatedDown', 'DUnknownDown', 'DevMountedDown']],
    hana: [hanaPresentation, HANA_STATE_CODES],
  } as const;

  it('has all 22 HANA codes', () => expect(HANA_STATE_CODES).toHaveLength(22));

  it.each(Object.entries(KIT_STATES))('%s: every kit state has its own tree and properties text in the catalog', (_kit, [presentation, states]) => {
    for (const kitState of states) {
      const texts = [presentation.text('OSU', kitState).id, presentation.propertyText('OSU', kitState).id];
      for (const id of texts) {
        expect(id).not.toMatch(/^(UnknownState|KitStatePending)$/);
        expect(catalogs.en[id], `${kitState}: ${id}`).toBeDefined();
      }
    }
  });
});
