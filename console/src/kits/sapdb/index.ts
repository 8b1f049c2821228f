// The SAP MaxDB kit's entry: the registry loads this module on the kit's first use.
export { createSapdbDescriptor } from './SapdbDescriptor';
