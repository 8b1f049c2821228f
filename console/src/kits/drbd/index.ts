// The DRBD kit's entry: the registry loads this module on the kit's first use.
export { DrbdDescriptor, createDrbdDescriptor } from './DrbdDescriptor';
export { DrbdDescriptor as default } from './DrbdDescriptor';
