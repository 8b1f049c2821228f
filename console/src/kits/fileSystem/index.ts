// The file system kit's entry: the registry loads this module on the kit's first use.
export { FileSystemDescriptor, createFileSystemDescriptor } from './FileSystemDescriptor';
export { FileSystemDescriptor as default } from './FileSystemDescriptor';
