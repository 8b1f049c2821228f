// The LVM volume group kit's entry: the registry loads this module on the kit's first use.
export { LvmvgDescriptor, createLvmvgDescriptor } from './LvmvgDescriptor';
export { LvmvgDescriptor as default } from './LvmvgDescriptor';
