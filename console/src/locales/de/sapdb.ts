// Deutsche Texte des SAP-MaxDB-Kits.
const sapdb: Record<string, string> = {
  SapdbRequiredMessage: 'Geben Sie Programmverzeichnis, Instanz, Datenbankbenutzer und XUSER-Schlüssel der zu schützenden SAP-MaxDB-Datenbank ein.',
  SapdbOptionMessage: 'Prüfen Sie Ressourcen-Tag und Switchback-Typ.',
  SapdbConfirmMessage: 'Die SAP-MaxDB-Ressource mit diesen Einstellungen erstellen?',
  SapdbProgramDir: 'Programmverzeichnis',
  SapdbInstance: 'Instanz',
  SapdbDbUser: 'Datenbankbenutzer',
  SapdbXuserKey: 'XUSER-Schlüssel',
  SapdbNoInstanceChoices: 'In diesem Programmverzeichnis wurde keine SAP-MaxDB-Instanz gefunden.',
  SapdbConfiguration: 'SAP-MaxDB-Konfiguration',
  SapdbTipsProgramDir: 'Das unabhängige Programmverzeichnis von SAP MaxDB, zum Beispiel /sapdb/programs. Verlassen Sie das Feld, um seine Instanzen zu laden.',
  SapdbTipsInstance: 'Die Datenbankinstanz, die die Ressource startet, stoppt und überwacht.',
  SapdbTipsDbUser: 'Der Datenbankbenutzer, mit dem die Ressource die Instanz verwaltet.',
  SapdbTipsXuserKey: 'Der XUSER-Schlüssel mit den Anmeldedaten des Datenbankbenutzers.',
  SapdbTipsResourceTag: 'Der Name der SAP-MaxDB-Ressource im Cluster.',
  SapdbTipsResourceTagExtend: 'Der Name der SAP-MaxDB-Ressource auf dem Zielserver.',
};

export default sapdb;
