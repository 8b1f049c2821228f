// The block mirror kit's entry: the registry loads this module on the kit's first use.
export { NetRaidDescriptor, createNetRaidDescriptor } from './NetRaidDescriptor';
export { NetRaidDescriptor as default } from './NetRaidDescriptor';
