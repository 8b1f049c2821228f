// The PostgreSQL kit's entry: the registry loads this module on the kit's first use.
export { PgsqlDescriptor, createPgsqlDescriptor } from './PgsqlDescriptor';
export { PgsqlDescriptor as default } from './PgsqlDescriptor';
