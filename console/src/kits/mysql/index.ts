// The MySQL kit's entry: the registry loads this module on the kit's first use.
export { createMysqlDescriptor, createMysqlDescriptor as default } from './MysqlDescriptor';
