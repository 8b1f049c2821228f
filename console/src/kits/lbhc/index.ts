// The load balancer health check kit's entry: the registry loads this module on the kit's first use.
export { LbhcDescriptor, createLbhcDescriptor } from './LbhcDescriptor';
export { LbhcDescriptor as default } from './LbhcDescriptor';
