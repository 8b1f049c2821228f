// The IP address kit's entry: the registry loads this module on the kit's first use.
export { IpDescriptor, createIpDescriptor } from './IpDescriptor';
export { IpDescriptor as default } from './IpDescriptor';
