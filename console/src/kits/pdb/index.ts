// The Oracle pluggable database kit's entry: the registry loads this module on the kit's first use.
export { PdbDescriptor, createPdbDescriptor } from './PdbDescriptor';
export { PdbDescriptor as default } from './PdbDescriptor';
