// The SAP HANA kit's entry: the registry loads this module on the kit's first use.
export { HanaDescriptor, createHanaDescriptor } from './HanaDescriptor';
export { HanaDescriptor as default } from './HanaDescriptor';
