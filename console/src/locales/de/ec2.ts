// Deutsche Texte des Amazon-EC2-Kits.
const ec2: Record<string, string> = {
  CommEc2_CreateMessage: 'Wählen Sie, wie die Ressource die Adresse verschiebt: als Elastic IP oder über die Einträge einer Routentabelle.',
  CommEc2_ResourceType: 'Ressourcentyp',
  CommEc2_Tips_ResourceType: 'Elastic IP verschiebt eine Elastic-IP-Adresse auf die Schnittstelle dieses Servers; Routentabelle richtet die Routeneinträge einer IP-Adressressource auf diesen Server.',
  CommEc2_ElasticIP: 'Elastic IP',
  CommEc2_RouteTable: 'Routentabelle',
  CommEc2_UnknownType: 'Unbekannter Typ',
  CommEc2_Device: 'Netzwerkschnittstelle',
  CommEc2_Tips_Device: 'Die Netzwerkschnittstelle, der die Elastic IP zugeordnet wird.',
  CommEc2_EIP: 'Elastic IP',
  CommEc2_Tips_EIP: 'Die Elastic-IP-Adresse, die die Ressource schützt.',
  CommEc2_IpResource: 'IP-Adressressource',
  CommEc2_Tips_IpResource: 'Die IP-Adressressource, deren Adresse die Routentabelle zum Server in Betrieb leitet.',
  CommEc2_CreateConfirmMessage: 'Die Amazon-EC2-Ressource mit diesen Einstellungen erstellen?',
  CommEc2_Tips_Extend_tag: 'Eine Amazon-EC2-Ressource behält auf jedem Server die Kennung ihrer Vorlagenressource.',
};

export default ec2;
