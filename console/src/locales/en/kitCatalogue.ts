// English texts of the kits' own status presentations (the key prefix names the kit).
const kitCatalogue: Record<string, string> = {
  KitStatePending: '{value}',
  FS_StatusFull: 'Full',
  FS_PropertyStatusFull: 'File system Full',
  NetRaid_StatusSource: 'Source',
  NetRaid_PropertyStatusSource: 'Mirror Source',
  NetRaid_StatusInSync: 'Target',
  NetRaid_PropertyStatusInSync: 'Mirror Target',
  NetRaid_StatusOutOfSync: 'Out Of Sync',
  NetRaid_PropertyStatusOutOfSync: 'Mirror Out Of Synchronization',
  NetRaid_StatusWaitForSource: 'Wait for Previous Source',
  NetRaid_PropertyStatusWaitForSource: 'Mirror Out Of Synchronization (wait for previous source)',
  NetRaid_StatusWaitToConnect: 'Wait to Resync',
  NetRaid_PropertyStatusWaitToConnect: 'Mirror Out Of Synchronization (synchronize after parent resource is in-service)',
  NetRaid_StatusResync: 'Resyncing',
  NetRaid_PropertyStatusResync: 'Mirror Resynchronizing',
  NetRaid_StatusPaused: 'Paused',
  NetRaid_PropertyStatusPaused: 'Mirror Paused',
  NetRaid_StatusKModFailure: 'Kernel Module Failure',
  NetRaid_PropertyStatusKModFailure: 'Required Kernel Module Failed to Load',
};

export default kitCatalogue;
