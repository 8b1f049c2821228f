// The SAP kit's entry: the registry loads this module on the kit's first use.
export { SapDescriptor, createSapDescriptor } from './SapDescriptor';
export { SapDescriptor as default } from './SapDescriptor';
