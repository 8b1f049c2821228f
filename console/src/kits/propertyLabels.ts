// The labels with which the edit-properties result names a changed property, by resource type.
const LABELS: Record<string, Record<string, string>> = {
  ip: { ping_list: 'IP_PingList', is_source_address: 'IP_SourceAddress', restore_mode: 'IP_RestoreAndRecover' },
  lbhc: { port: 'CommLbhc_Port', reply_message: 'CommLbhc_ReplyMessage' },
  filesys: { mount_options: 'FS_MountOptions' },
  pgsql: { db_user: 'Pgsql_Prop_DB_User' },
  oracle: { db_user: 'Oracle_OracleDatabaseUser', db_user_password: 'Oracle_Password', db_user_role: 'Oracle_OracleDatabaseUserRole' },
  listener: {
    protection_level: 'Listener_protection', recovery_level: 'Listener_recovery', listener: 'Listener_listeners', ip_resource: 'Listener_ip_tags',
  },
  pdb: { pdb: 'Pdb_PDB' },
  sap: { protection_level: 'SapProtectionLevel', recovery_level: 'SapRecoveryLevel', set_maintenance_mode_state: 'SapMaintenanceMode' },
  mqseries: {
    protect_listener: 'MqManageListener',
    test_queue: 'MqTestQueue',
    log_level: 'MqLoggingLevel',
    immediate_stop_timeout: 'MqImmediateStopTimeout',
    preemptive_stop_timeout: 'MqPreemptiveStopTimeout',
    channel: 'MqServerConnectionChannel',
    cmd_server_protection_level: 'MqCommandServerProtectionLevel',
  },
  netraid: { compression_level: 'NetRaid_CompressionLevelLabel', resync_speed_max: 'NetRaid_ResyncSpeedMax', resync_speed_min: 'NetRaid_ResyncSpeedMin' },
  jp1ajs: Object.fromEntries(
    ['retry_interval', 'restore_timeout', 'remove_timeout', 'recovery_timeout', 'quickcheck_timeout', 'force_stop_timeout']
      .map((name) => [name, `Jp1ajs_${name}`]),
  ),
};

/** The label key of a property of a resource type; the switchback label for anything unmapped. */
export function propertyLabelKey(resourceType: string | undefined, property: string): string {
  if (!resourceType) return 'Unknown';
  return (Object.hasOwn(LABELS, resourceType) && Object.hasOwn(LABELS[resourceType], property) && LABELS[resourceType][property])
    || 'SwitchBackType';
}
