// English texts of the Oracle pluggable database kit.
const pdb: Record<string, string> = {
  Pdb_CreateMessage: 'Select the container database and its pluggable databases to protect.',
  Pdb_SID: 'Container Database SID',
  Pdb_Tips_SID: 'The SID of a protected Oracle database that holds the pluggable databases.',
  Pdb_NoSidChoices: 'No protected Oracle container database exists on this server.',
  Pdb_PDB: 'Pluggable Databases',
  Pdb_Tips_PDB: 'The pluggable databases that the resource opens, closes and watches.',
  Pdb_NoPdbChoices: 'The container database holds no pluggable database.',
  Pdb_CreateOptionMessage: 'Enter the settings of the Oracle pluggable database resource.',
  Pdb_Tips_ResourceTag: 'The name of the Oracle pluggable database resource in the cluster.',
  Pdb_ConfirmMessage: 'Create the Oracle pluggable database resource with these settings?',
  Pdb_Tips_PdbResourceTagExtend: 'The tag of the pluggable database resource on the target server: the same as on the template server.',
  Pdb_Configuration: 'Oracle Pluggable Database Configuration',
  Pdb_CDB_Abbreviation: 'CDB',
  Pdb_CDB_AbbreviationInfo: 'The container database that holds the pluggable databases.',
  Pdb_PDB_Abbreviation: 'PDB',
  Pdb_PDB_AbbreviationInfo: 'The pluggable databases the resource protects.',
  Pdb_EnterProperties: 'Edit the properties of the resource.',
  Pdb_PDB_Multi: 'Pluggable Databases',
  Pdb_Tips_PDB_Multi: 'Choose at least one pluggable database.',
  Pdb_NoPdbChoice: 'No pluggable database is offered.',
  Pdb_WarningCannotEditPdb: 'The pluggable databases can be edited only while the resource is in service on this server.',
};

export default pdb;
