// The JP1/AJS kit's entry: the registry loads this module on the kit's first use.
export { Jp1ajsDescriptor, createJp1ajsDescriptor } from './Jp1ajsDescriptor';
export { Jp1ajsDescriptor as default } from './Jp1ajsDescriptor';
