// OCI 가상 IP 키트의 한국어 텍스트.
const ociVip: Record<string, string> = {
  OciVip_CreateMessage: '가상 IP 주소를 입력하고 그 주소를 받을 VNIC의 네트워크 인터페이스를 선택하십시오.',
  OciVip_IPAddress: 'IP 주소',
  OciVip_Tips_IPAddress: '서버의 VNIC 사이를 이동하는 IPv4 주소.',
  OciVip_IPAddressIsInvalidFormat: 'IP 주소 형식이 올바르지 않습니다.',
  OciVip_NetworkInterface: '네트워크 인터페이스',
  OciVip_Tips_NetworkInterface: '주소를 받을 VNIC의 네트워크 인터페이스.',
  OciVip_NotFoundDevice: '{ipaddr}에 해당하는 네트워크 인터페이스를 찾을 수 없습니다.',
  OciVip_Tips_ResourceTag: '클러스터에서 OCI 가상 IP 리소스의 이름.',
  OciVip_CreateConfirmMessage: '이 설정으로 OCI 가상 IP 리소스를 생성하시겠습니까?',
  OciVip_IPAddressUneditable: 'IP 주소(편집 불가)',
  OciVip_Tips_IPAddressUneditable: '템플릿 리소스의 주소이며 모든 서버에서 같습니다.',
  OciVip_OciVipConfiguration: 'OCI 가상 IP 구성',
  OciVip_IPAddressInfo: '리소스가 보호하는 가상 IP 주소.',
  OciVip_NetworkInterfaceInfo: '이 서버에서 주소를 가진 VNIC의 네트워크 인터페이스.',
  OciVip_VNIC: 'VNIC ID',
  OciVip_VNICInfo: '이 서버에서 주소가 할당되는 VNIC의 OCID.',
};

export default ociVip;
