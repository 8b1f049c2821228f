// Deutsche Texte des OCI-VIP-Kits.
const ociVip: Record<string, string> = {
  OciVip_CreateMessage: 'Geben Sie die virtuelle IP-Adresse ein und wählen Sie die Netzwerkschnittstelle, deren VNIC sie erhält.',
  OciVip_IPAddress: 'IP-Adresse',
  OciVip_Tips_IPAddress: 'Die IPv4-Adresse, die zwischen den VNICs der Server wechselt.',
  OciVip_IPAddressIsInvalidFormat: 'Das Format der IP-Adresse ist falsch.',
  OciVip_NetworkInterface: 'Netzwerkschnittstelle',
  OciVip_Tips_NetworkInterface: 'Die Netzwerkschnittstelle, deren VNIC die Adresse erhält.',
  OciVip_NotFoundDevice: 'Für {ipaddr} wurde keine Netzwerkschnittstelle gefunden.',
  OciVip_Tips_ResourceTag: 'Der Name der OCI-VIP-Ressource im Cluster.',
  OciVip_CreateConfirmMessage: 'Die OCI-VIP-Ressource mit diesen Einstellungen erstellen?',
  OciVip_IPAddressUneditable: 'IP-Adresse (nicht änderbar)',
  OciVip_Tips_IPAddressUneditable: 'Die Adresse der Vorlagenressource; sie ist auf jedem Server dieselbe.',
  OciVip_OciVipConfiguration: 'OCI-VIP-Konfiguration',
  OciVip_IPAddressInfo: 'Die virtuelle IP-Adresse, die die Ressource schützt.',
  OciVip_NetworkInterfaceInfo: 'Die Netzwerkschnittstelle dieses Servers, deren VNIC die Adresse hält.',
  OciVip_VNIC: 'VNIC-ID',
  OciVip_VNICInfo: 'Die OCID der VNIC, der die Adresse auf diesem Server zugewiesen ist.',
};

export default ociVip;
