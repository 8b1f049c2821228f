// The Oracle listener kit's entry: the registry loads this module on the kit's first use.
export { ListenerDescriptor, createListenerDescriptor } from './ListenerDescriptor';
export { ListenerDescriptor as default } from './ListenerDescriptor';
