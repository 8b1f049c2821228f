// English texts of the Amazon Route 53 kit.
const route53: Record<string, string> = {
  Route53ResourceRequiredMessage: 'Choose the hosted zone, enter the host name and choose the IP address resource whose address the record holds.',
  Route53DomainName: 'Domain Name',
  Route53TipsDomainName: 'The hosted zone in which the A record is kept.',
  Route53NoDomainChoices: 'No hosted zone was found.',
  Route53HostName: 'Host Name',
  Route53TipsHostName: 'The host name of the record within the domain.',
  Route53IpResource: 'Virtual IP Address Resource Tag',
  Route53TipsIpResource: 'The IP address resource whose address the record holds.',
  Route53NoIpResourceChoices: 'No IP address resource was found.',
  Route53TipsResourceTag: 'The name of the Amazon Route 53 resource in the cluster.',
  Route53CreateConfirmMessage: 'Create the Amazon Route 53 resource with these settings?',
};

export default route53;
