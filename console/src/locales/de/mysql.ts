// Deutsche Texte des MySQL-Kits.
const mysql: Record<string, string> = {
  MYSQL_CreateMessage: 'Geben Sie das Verzeichnis der Datei my.cnf der zu schützenden MySQL-Instanz und das Verzeichnis der MySQL-Programme ein.',
  MYSQL_CreateOptionMessage: 'Prüfen Sie Ressourcen-Tag und Switchback-Typ.',
  MYSQL_ConfirmMessage: 'Die MySQL-Ressource mit diesen Einstellungen erstellen?',
  MYSQL_MyCnfLocation: 'Speicherort von my.cnf',
  MYSQL_MyCnfLocationExtend: 'Speicherort von my.cnf',
  MYSQL_ExeDir: 'Speicherort der MySQL-Programme',
  MYSQL_InstanceNumber: 'Instanznummer',
  MYSQL_Tips_MyCnfLocation: 'Das Verzeichnis mit my.cnf, zum Beispiel /etc. Drücken Sie die Eingabetaste oder verlassen Sie das Feld, um die Instanzen zu lesen.',
  MYSQL_Tips_MyCnfLocationExtend: 'Das Verzeichnis von my.cnf, vom Vorlagenserver übernommen; es kann hier nicht geändert werden.',
  MYSQL_Tips_ExeDir: 'Das Verzeichnis mit mysqld, mysqladmin und mysqld_safe.',
  MYSQL_Tips_InstanceNumber: 'Die Gruppe [mysqldN] in my.cnf, die die Instanz beschreibt.',
  MYSQL_Tips_ResourceTag: 'Der Name der MySQL-Ressource im Cluster.',
};

export default mysql;
