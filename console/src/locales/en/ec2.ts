// English texts of the Amazon EC2 kit.
const ec2: Record<string, string> = {
  CommEc2_CreateMessage: 'Choose how the resource moves the address: as an Elastic IP or through the entries of a route table.',
  CommEc2_ResourceType: 'Resource Type',
  CommEc2_Tips_ResourceType: 'Elastic IP moves an Elastic IP address to this server\'s interface; Route Table points the route table entries of an IP address resource at this server.',
  CommEc2_ElasticIP: 'Elastic IP',
  CommEc2_RouteTable: 'Route Table',
  CommEc2_UnknownType: 'Unknown Type',
  CommEc2_Device: 'Network Interface',
  CommEc2_Tips_Device: 'The network interface with which the Elastic IP is associated.',
  CommEc2_EIP: 'Elastic IP',
  CommEc2_Tips_EIP: 'The Elastic IP address that the resource protects.',
  CommEc2_IpResource: 'IP Address Resource',
  CommEc2_Tips_IpResource: 'The IP address resource whose address the route table sends to the server in service.',
  CommEc2_CreateConfirmMessage: 'Create the Amazon EC2 resource with these settings?',
  CommEc2_Tips_Extend_tag: 'An Amazon EC2 resource keeps the tag of its template resource on every server.',
};

export default ec2;
