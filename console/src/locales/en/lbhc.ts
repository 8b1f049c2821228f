// English texts of the load balancer health check kit.
const lbhc: Record<string, string> = {
  CommLbhc_CreateMessage: 'Enter the port on which the reply daemon answers the health checks of the load balancer.',
  CommLbhc_Port: 'Reply Daemon Port',
  CommLbhc_Tips_Port: 'A port from 1024 to 65535 that the load balancer probes.',
  CommLbhc_Port_ValidationMessage: 'Port number is invalid (1024 - 65535)',
  CommLbhc_OptionsMessage: 'Enter the reply message, the resource tag and the switchback type.',
  CommLbhc_ReplyMessage: 'Reply Daemon Message',
  CommLbhc_Tips_ReplyMessage: 'Optional. The text the reply daemon sends in answer to each health check.',
  CommLbhc_Tips_ResourceTag: 'The name of the load balancer health check resource in the cluster.',
  CommLbhc_CreateConfirmMessage: 'Create the load balancer health check resource with these settings?',
  CommLbhc_Tips_ResourceTagExtend: 'The resource keeps the tag of its template resource on every server.',
  CommLbhc_Configuration: 'Load Balancer Health Check Configuration',
  CommLbhc_PortInfo: 'The port on which the reply daemon answers the load balancer.',
  CommLbhc_ReplyMessageInfo: 'The text the reply daemon sends in answer to each health check.',
  CommLbhc_EnterProperties: 'Edit the port and the message of the reply daemon.',
};

export default lbhc;
