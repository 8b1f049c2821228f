// The generic application kit's entry: the registry loads this module on the kit's first use.
export { GenAppDescriptor, createGenAppDescriptor } from './GenAppDescriptor';
export { GenAppDescriptor as default } from './GenAppDescriptor';
