// The Amazon Route 53 kit: a hosted zone, a host name in it and the IP address resource whose
// address the record holds. The registry loads this module on the kit's first use.
import { ShapeKitDescriptor, type KitShape } from '../shape';

export const ROUTE53_SHAPE: KitShape = {
  id: { arkApp: 'comm', arkType: 'route53' },
  name: 'Amazon Route 53',
  domId: 'route53',
  create: {
    heading: 'Route53ResourceRequiredMessage',
    confirmHeading: 'Route53CreateConfirmMessage',
    required: [
      { name: 'domain', kind: 'list', label: 'Route53DomainName', tip: 'Route53TipsDomainName', choices: 'template', emptyKey: 'Route53NoDomainChoices' },
      { name: 'hostname', kind: 'text', label: 'Route53HostName', tip: 'Route53TipsHostName' },
      { name: 'ip_resource', kind: 'list', label: 'Route53IpResource', tip: 'Route53TipsIpResource', choices: 'template', emptyKey: 'Route53NoIpResourceChoices' },
    ],
    tagQuery: ['hostname'],
    tagTip: 'Route53TipsResourceTag',
    switchbackOnSolo: true,
  },
  extend: { fields: [], tagTip: 'Route53TipsResourceTag' },
};

export const createRoute53Descriptor = () => new ShapeKitDescriptor(ROUTE53_SHAPE);
export default createRoute53Descriptor;
