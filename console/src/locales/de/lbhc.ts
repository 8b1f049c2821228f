// Deutsche Texte des Kits für die Load-Balancer-Zustandsprüfung.
const lbhc: Record<string, string> = {
  CommLbhc_CreateMessage: 'Geben Sie den Port ein, auf dem der Antwortdienst die Zustandsprüfungen des Load Balancers beantwortet.',
  CommLbhc_Port: 'Port des Antwortdienstes',
  CommLbhc_Tips_Port: 'Ein Port von 1024 bis 65535, den der Load Balancer prüft.',
  CommLbhc_Port_ValidationMessage: 'Die Portnummer ist ungültig (1024 - 65535)',
  CommLbhc_OptionsMessage: 'Geben Sie die Antwortnachricht, die Ressourcenkennung und den Switchback-Typ ein.',
  CommLbhc_ReplyMessage: 'Nachricht des Antwortdienstes',
  CommLbhc_Tips_ReplyMessage: 'Optional. Der Text, den der Antwortdienst auf jede Zustandsprüfung sendet.',
  CommLbhc_Tips_ResourceTag: 'Der Name der Ressource für die Load-Balancer-Zustandsprüfung im Cluster.',
  CommLbhc_CreateConfirmMessage: 'Die Ressource für die Load-Balancer-Zustandsprüfung mit diesen Einstellungen erstellen?',
  CommLbhc_Tips_ResourceTagExtend: 'Die Ressource behält auf jedem Server die Kennung ihrer Vorlagenressource.',
  CommLbhc_Configuration: 'Konfiguration der Load-Balancer-Zustandsprüfung',
  CommLbhc_PortInfo: 'Der Port, auf dem der Antwortdienst dem Load Balancer antwortet.',
  CommLbhc_ReplyMessageInfo: 'Der Text, den der Antwortdienst auf jede Zustandsprüfung sendet.',
  CommLbhc_EnterProperties: 'Bearbeiten Sie Port und Nachricht des Antwortdienstes.',
};

export default lbhc;
