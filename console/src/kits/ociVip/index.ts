// The OCI virtual IP kit: an IPv4 address and the interface whose VNIC receives it. The extend
// form shows the template's address without letting it change, and still sends it.
import { isIPv4 } from '../../operations/kitform/fieldRules';
import { ShapeKitDescriptor, type KitShape } from '../shape';

const addressRule = (value: string) => (isIPv4(value) ? undefined : { id: 'OciVip_IPAddressIsInvalidFormat' });
const DEVICE = {
  name: 'device', kind: 'list', label: 'OciVip_NetworkInterface', tip: 'OciVip_Tips_NetworkInterface', choices: 'template',
  query: ['ipaddr'], emptyKey: 'OciVip_NotFoundDevice', emptyKeyValues: ['ipaddr'],
} as const;

export const OCI_VIP_SHAPE: KitShape = {
  id: { arkApp: 'comm', arkType: 'ocivip' },
  name: 'OCIVIP',
  domId: 'ociVip',
  create: {
    heading: 'OciVip_CreateMessage',
    confirmHeading: 'OciVip_CreateConfirmMessage',
    required: [
      { name: 'ipaddr', kind: 'text', label: 'OciVip_IPAddress', tip: 'OciVip_Tips_IPAddress', commits: true, rule: addressRule },
      DEVICE,
    ],
    tagQuery: ['ipaddr'],
    tagTip: 'OciVip_Tips_ResourceTag',
  },
  extend: {
    fields: [
      { name: 'ipaddr', kind: 'text', label: 'OciVip_IPAddressUneditable', tip: 'OciVip_Tips_IPAddressUneditable', initial: 'template', readOnly: true, sentReadOnly: true },
      DEVICE,
    ],
    tagTip: 'OciVip_Tips_ResourceTag',
  },
  panel: {
    header: 'OciVip_OciVipConfiguration',
    rows: [
      { label: 'OciVip_IPAddress', tip: 'OciVip_IPAddressInfo', value: 'ipaddr' },
      { label: 'OciVip_NetworkInterface', tip: 'OciVip_NetworkInterfaceInfo', value: 'device' },
      { label: 'OciVip_VNIC', tip: 'OciVip_VNICInfo', value: 'vnic_id' },
    ],
  },
};

export const createOciVipDescriptor = () => new ShapeKitDescriptor(OCI_VIP_SHAPE);
export default createOciVipDescriptor;
