// The Oracle database kit's entry: the registry loads this module on the kit's first use.
export { OracleDescriptor, createOracleDescriptor } from './OracleDescriptor';
export { OracleDescriptor as default } from './OracleDescriptor';
