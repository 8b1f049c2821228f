// Deutsche Texte des Amazon-Route-53-Kits.
const route53: Record<string, string> = {
  Route53ResourceRequiredMessage: 'Wählen Sie die gehostete Zone, geben Sie den Hostnamen ein und wählen Sie die IP-Adressressource, deren Adresse der Eintrag enthält.',
  Route53DomainName: 'Domänenname',
  Route53TipsDomainName: 'Die gehostete Zone, in der der A-Eintrag geführt wird.',
  Route53NoDomainChoices: 'Keine gehostete Zone gefunden.',
  Route53HostName: 'Hostname',
  Route53TipsHostName: 'Der Hostname des Eintrags innerhalb der Domäne.',
  Route53IpResource: 'Kennung der virtuellen IP-Adressressource',
  Route53TipsIpResource: 'Die IP-Adressressource, deren Adresse der Eintrag enthält.',
  Route53NoIpResourceChoices: 'Keine IP-Adressressource gefunden.',
  Route53TipsResourceTag: 'Der Name der Amazon-Route-53-Ressource im Cluster.',
  Route53CreateConfirmMessage: 'Die Amazon-Route-53-Ressource mit diesen Einstellungen erstellen?',
};

export default route53;
