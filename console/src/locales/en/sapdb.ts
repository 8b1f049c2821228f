// English texts of the SAP MaxDB kit.
const sapdb: Record<string, string> = {
  SapdbRequiredMessage: 'Enter the program directory, the instance, the database user and the XUSER key of the SAP MaxDB database to protect.',
  SapdbOptionMessage: 'Check the resource tag and the switchback type.',
  SapdbConfirmMessage: 'Create the SAP MaxDB resource with these settings?',
  SapdbProgramDir: 'Program Directory',
  SapdbInstance: 'Instance',
  SapdbDbUser: 'Database User',
  SapdbXuserKey: 'XUSER Key',
  SapdbNoInstanceChoices: 'No SAP MaxDB instance was found in this program directory.',
  SapdbConfiguration: 'SAP MaxDB Configuration',
  SapdbTipsProgramDir: 'The independent program directory of SAP MaxDB, for example /sapdb/programs. Leave the field to load its instances.',
  SapdbTipsInstance: 'The database instance the resource starts, stops and monitors.',
  SapdbTipsDbUser: 'The database user with which the resource administers the instance.',
  SapdbTipsXuserKey: 'The XUSER key that holds the logon data of the database user.',
  SapdbTipsResourceTag: 'The name of the SAP MaxDB resource in the cluster.',
  SapdbTipsResourceTagExtend: 'The name of the SAP MaxDB resource on the target server.',
};

export default sapdb;
