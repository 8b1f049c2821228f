// Kit descriptors: the base descriptor and the registry through which screens find a kit's behaviour.
export { BaseKitDescriptor, baseExtendRequestBody } from './BaseKitDescriptor';
export { registerKits } from './catalogue';
export { registerKit, findKitDescriptor, findKitDescriptorById, descriptorForResource } from './registry';
export { statusIconOf, statusStyleOf, statusTextOf, type StatusText } from './statusDisplay';
