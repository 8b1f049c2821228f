// Amazon Route 53 키트의 한국어 텍스트.
const route53: Record<string, string> = {
  Route53ResourceRequiredMessage: '호스팅 영역을 선택하고 호스트 이름을 입력한 다음 레코드가 가질 주소의 IP 주소 리소스를 선택하십시오.',
  Route53DomainName: '도메인 이름',
  Route53TipsDomainName: 'A 레코드를 보관하는 호스팅 영역.',
  Route53NoDomainChoices: '호스팅 영역을 찾을 수 없습니다.',
  Route53HostName: '호스트 이름',
  Route53TipsHostName: '도메인 안에서 레코드의 호스트 이름.',
  Route53IpResource: '가상 IP 주소 리소스 태그',
  Route53TipsIpResource: '레코드가 가질 주소의 IP 주소 리소스.',
  Route53NoIpResourceChoices: 'IP 주소 리소스를 찾을 수 없습니다.',
  Route53TipsResourceTag: '클러스터에서 Amazon Route 53 리소스의 이름.',
  Route53CreateConfirmMessage: '이 설정으로 Amazon Route 53 리소스를 생성하시겠습니까?',
};

export default route53;
