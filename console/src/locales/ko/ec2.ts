// Amazon EC2 키트의 한국어 텍스트.
const ec2: Record<string, string> = {
  CommEc2_CreateMessage: '리소스가 주소를 이동하는 방식을 선택하십시오: Elastic IP 또는 라우트 테이블 항목.',
  CommEc2_ResourceType: '리소스 유형',
  CommEc2_Tips_ResourceType: 'Elastic IP는 Elastic IP 주소를 이 서버의 인터페이스로 이동하고, 라우트 테이블은 IP 주소 리소스의 라우트 테이블 항목을 이 서버로 향하게 합니다.',
  CommEc2_ElasticIP: 'Elastic IP',
  CommEc2_RouteTable: '라우트 테이블',
  CommEc2_UnknownType: '알 수 없는 유형',
  CommEc2_Device: '네트워크 인터페이스',
  CommEc2_Tips_Device: 'Elastic IP를 연결할 네트워크 인터페이스.',
  CommEc2_EIP: 'Elastic IP',
  CommEc2_Tips_EIP: '리소스가 보호하는 Elastic IP 주소.',
  CommEc2_IpResource: 'IP 주소 리소스',
  CommEc2_Tips_IpResource: '라우트 테이블이 서비스 중인 서버로 보내는 주소를 가진 IP 주소 리소스.',
  CommEc2_CreateConfirmMessage: '이 설정으로 Amazon EC2 리소스를 생성하시겠습니까?',
  CommEc2_Tips_Extend_tag: 'Amazon EC2 리소스는 모든 서버에서 템플릿 리소스의 태그를 유지합니다.',
};

export default ec2;
