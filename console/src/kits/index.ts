// Kit descriptors: the base descriptor, the catalogue and the registry through which screens find a kit's behaviour.
export { BaseKitDescriptor, baseExtendRequestBody } from './BaseKitDescriptor';
export { registerKits, KIT_CATALOGUE, catalogueEntryOf, kitDisplayName, type KitCatalogueEntry } from './catalogue';
export { propertyLabelKey } from './propertyLabels';
export { registerKit, findKitDescriptor, findKitDescriptorById, descriptorForResource } from './registry';
export { statusIconOf, statusStyleOf, statusTextOf, type StatusText } from './statusDisplay';
