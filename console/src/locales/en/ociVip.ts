// English texts of the OCI virtual IP kit.
const ociVip: Record<string, string> = {
  OciVip_CreateMessage: 'Enter the virtual IP address and choose the network interface whose VNIC receives it.',
  OciVip_IPAddress: 'IP Address',
  OciVip_Tips_IPAddress: 'The IPv4 address that moves between the VNICs of the servers.',
  OciVip_IPAddressIsInvalidFormat: 'The IP address format is incorrect.',
  OciVip_NetworkInterface: 'Network Interface',
  OciVip_Tips_NetworkInterface: 'The network interface whose VNIC receives the address.',
  OciVip_NotFoundDevice: 'No network interface was found for {ipaddr}.',
  OciVip_Tips_ResourceTag: 'The name of the OCI virtual IP resource in the cluster.',
  OciVip_CreateConfirmMessage: 'Create the OCI virtual IP resource with these settings?',
  OciVip_IPAddressUneditable: 'IP Address (not editable)',
  OciVip_Tips_IPAddressUneditable: 'The address of the template resource; it is the same on every server.',
  OciVip_OciVipConfiguration: 'OCI Virtual IP Configuration',
  OciVip_IPAddressInfo: 'The virtual IP address that the resource protects.',
  OciVip_NetworkInterfaceInfo: 'The network interface of this server whose VNIC holds the address.',
  OciVip_VNIC: 'VNIC ID',
  OciVip_VNICInfo: 'The OCID of the VNIC to which the address is assigned on this server.',
};

export default ociVip;
