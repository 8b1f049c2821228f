// The IBM Db2 kit's entry: the registry loads this module on the kit's first use.
export { Db2Descriptor, createDb2Descriptor } from './Db2Descriptor';
export { Db2Descriptor as default } from './Db2Descriptor';
