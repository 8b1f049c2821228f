// The MySQL kit's entry: the registry loads this module on the kit's first use.
export { MysqlDescriptor, createMysqlDescriptor } from './MysqlDescriptor';
export { MysqlDescriptor as default } from './MysqlDescriptor';
