// German texts of the kits' own status presentations (the key prefix names the kit).
const kitCatalogue: Record<string, string> = {
  KitStatePending: '{value}',
  FS_StatusFull: 'Voll',
  FS_PropertyStatusFull: 'Dateisystem voll',
  NetRaid_StatusSource: 'Quelle',
  NetRaid_PropertyStatusSource: 'Spiegelquelle',
  NetRaid_StatusInSync: 'Ziel',
  NetRaid_PropertyStatusInSync: 'Spiegelziel',
  NetRaid_StatusOutOfSync: 'Nicht synchron',
  NetRaid_PropertyStatusOutOfSync: 'Spiegel nicht synchronisiert',
  NetRaid_StatusWaitForSource: 'Warten auf vorherige Quelle',
  NetRaid_PropertyStatusWaitForSource: 'Spiegel nicht synchronisiert (Warten auf vorherige Quelle)',
  NetRaid_StatusWaitToConnect: 'Warten auf Resynchronisierung',
  NetRaid_PropertyStatusWaitToConnect: 'Spiegel nicht synchronisiert (Synchronisierung, sobald die übergeordnete Ressource in Betrieb ist)',
  NetRaid_StatusResync: 'Resynchronisierung',
  NetRaid_PropertyStatusResync: 'Spiegel wird resynchronisiert',
  NetRaid_StatusPaused: 'Angehalten',
  NetRaid_PropertyStatusPaused: 'Spiegel angehalten',
  NetRaid_StatusKModFailure: 'Kernelmodul-Fehler',
  NetRaid_PropertyStatusKModFailure: 'Erforderliches Kernelmodul konnte nicht geladen werden',
};

export default kitCatalogue;
