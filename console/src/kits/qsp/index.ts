// The quick service protection kit's entry: the registry loads this module on the kit's first use.
export { QspDescriptor, createQspDescriptor } from './QspDescriptor';
export { QspDescriptor as default } from './QspDescriptor';
