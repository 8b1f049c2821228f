// The SAP ASE kit's entry: the registry loads this module on the kit's first use.
export { SybaseDescriptor, createSybaseDescriptor } from './SybaseDescriptor';
export { SybaseDescriptor as default } from './SybaseDescriptor';
