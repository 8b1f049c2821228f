// The Amazon EC2 kit: an Elastic IP on an interface, or the route table entries of an IP address
// resource. The node's warnings from validation are shown on Confirm.
import { ShapeKitDescriptor, type KitShape } from '../shape';

const TYPE_LABELS: Record<string, string> = { ElasticIP: 'CommEc2_ElasticIP', RouteTable: 'CommEc2_RouteTable' };
const elasticIp = (form: Record<string, unknown>) => form.ec2_type === 'ElasticIP';
const routeTable = (form: Record<string, unknown>) => form.ec2_type === 'RouteTable';

export const EC2_SHAPE: KitShape = {
  id: { arkApp: 'comm', arkType: 'ec2' },
  name: 'Amazon EC2',
  domId: 'ec2',
  create: {
    heading: 'CommEc2_CreateMessage',
    confirmHeading: 'CommEc2_CreateConfirmMessage',
    required: [
      {
        name: 'ec2_type', kind: 'list', label: 'CommEc2_ResourceType', tip: 'CommEc2_Tips_ResourceType', choices: ['ElasticIP', 'RouteTable'],
        choiceLabel: (choice) => TYPE_LABELS[choice] ?? 'CommEc2_UnknownType',
      },
      // Each list is asked again when the type changes.
      { name: 'device', kind: 'list', label: 'CommEc2_Device', tip: 'CommEc2_Tips_Device', choices: 'template', query: ['ec2_type'], shownWhen: elasticIp },
      { name: 'eip', kind: 'list', label: 'CommEc2_EIP', tip: 'CommEc2_Tips_EIP', choices: 'template', query: ['ec2_type'], shownWhen: elasticIp },
      {
        name: 'ip_resource', kind: 'list', label: 'CommEc2_IpResource', tip: 'CommEc2_Tips_IpResource', choices: 'template', query: ['ec2_type'],
        shownWhen: routeTable,
      },
    ],
    tagQuery: ['ec2_type', 'eip', 'ip_resource'],
    switchbackOnSolo: true,
  },
  extend: { fields: [], tagReadOnly: true, tagTip: 'CommEc2_Tips_Extend_tag' },
};

export const createEc2Descriptor = () => new ShapeKitDescriptor(EC2_SHAPE);
export default createEc2Descriptor;
