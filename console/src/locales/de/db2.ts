// Deutsche Texte des IBM-Db2-Kits.
const db2: Record<string, string> = {
  Db2_CreateMessage: 'Wählen Sie die zu schützende IBM-Db2-Instanz.',
  Db2_CreateOptionMessage: 'Prüfen Sie Ressourcen-Tag und Switchback-Typ.',
  Db2_ConfirmMessage: 'Die IBM-Db2-Ressource mit diesen Einstellungen erstellen?',
  Db2_Instance: 'Instanz',
  Db2_No_Instance_Choices: 'Auf diesem Server wurde keine IBM-Db2-Instanz gefunden.',
  Db2_Instance_Home_Directory: 'Home-Verzeichnis der Instanz',
  Db2_Version: 'Version',
  Db2_Instance_Type: 'Instanztyp',
  Db2_Install_path: 'Installationspfad',
  Db2_Tips_Instance: 'Die Db2-Instanz, deren Datenbanken die Ressource schützt.',
  Db2_Tips_Instance_Uneditable: 'Die Instanz der Vorlagenressource; sie kann beim Erweitern nicht geändert werden.',
  Db2_Tips_ResourceTag: 'Der Name der IBM-Db2-Ressource im Cluster.',
  Db2_Tips_ResourceTagExtend: 'Der Name der IBM-Db2-Ressource auf dem Zielserver.',
};

export default db2;
