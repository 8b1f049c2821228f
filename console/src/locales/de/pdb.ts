// Deutsche Texte des Kits für Oracle Pluggable Databases.
const pdb: Record<string, string> = {
  Pdb_CreateMessage: 'Wählen Sie die Container-Datenbank und ihre zu schützenden Pluggable Databases aus.',
  Pdb_SID: 'SID der Container-Datenbank',
  Pdb_Tips_SID: 'Die SID einer geschützten Oracle-Datenbank, die die Pluggable Databases enthält.',
  Pdb_NoSidChoices: 'Auf diesem Server gibt es keine geschützte Oracle-Container-Datenbank.',
  Pdb_PDB: 'Pluggable Databases',
  Pdb_Tips_PDB: 'Die Pluggable Databases, die die Ressource öffnet, schließt und überwacht.',
  Pdb_NoPdbChoices: 'Die Container-Datenbank enthält keine Pluggable Database.',
  Pdb_CreateOptionMessage: 'Geben Sie die Einstellungen der Ressource für die Oracle Pluggable Database ein.',
  Pdb_Tips_ResourceTag: 'Der Name der Ressource für die Oracle Pluggable Database im Cluster.',
  Pdb_ConfirmMessage: 'Die Ressource für die Oracle Pluggable Database mit diesen Einstellungen erstellen?',
  Pdb_Tips_PdbResourceTagExtend: 'Die Kennung der Pluggable-Database-Ressource auf dem Zielserver: dieselbe wie auf dem Vorlagenserver.',
  Pdb_Configuration: 'Konfiguration der Oracle Pluggable Database',
  Pdb_CDB_Abbreviation: 'CDB',
  Pdb_CDB_AbbreviationInfo: 'Die Container-Datenbank, die die Pluggable Databases enthält.',
  Pdb_PDB_Abbreviation: 'PDB',
  Pdb_PDB_AbbreviationInfo: 'Die Pluggable Databases, die die Ressource schützt.',
  Pdb_EnterProperties: 'Bearbeiten Sie die Eigenschaften der Ressource.',
  Pdb_PDB_Multi: 'Pluggable Databases',
  Pdb_Tips_PDB_Multi: 'Wählen Sie mindestens eine Pluggable Database aus.',
  Pdb_NoPdbChoice: 'Es wird keine Pluggable Database angeboten.',
  Pdb_WarningCannotEditPdb: 'Die Pluggable Databases können nur bearbeitet werden, während die Ressource auf diesem Server in Betrieb ist.',
};

export default pdb;
