// The IBM MQ kit's entry: the registry loads this module on the kit's first use.
export { MqDescriptor, createMqDescriptor } from './MqDescriptor';
export { MqDescriptor as default } from './MqDescriptor';
