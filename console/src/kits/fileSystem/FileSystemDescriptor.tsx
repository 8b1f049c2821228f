// The file system kit: a mount point chosen from the node's list, its own tag label, the
// "FS_Status" panel with the usage bar, and an edit form for the mount options.
import { ShapeKitDescriptor, type KitShape } from '../shape';
import type { KitEditPropertiesComponents } from '../../operations/kitform/types';
import FileSystemEditForm from './edit/FileSystemEditForm';
import { FS_ID, fileSystemEditRequests, fileSystemEditValid } from './fileSystemRules';
import { FileSystemPanel } from './properties/FileSystemPanel';

export const FILE_SYSTEM_SHAPE: KitShape = {
  id: FS_ID,
  name: 'File System',
  domId: 'fs',
  create: {
    heading: 'FS_CreateMessage',
    optionsHeading: 'FS_CreateOptionMessage',
    confirmHeading: 'FS_CreateConfirmMessage',
    required: [
      { name: 'mountpoint', kind: 'list', label: 'FS_MountPoint', tip: 'FS_MountPointInfo', choices: 'template', emptyKey: 'FS_NoMountPointFound' },
    ],
    tagQuery: ['mountpoint'],
    tagLabel: 'FS_ResourceTag',
    tagTip: 'FS_Tips_FSResource',
  },
  extend: {
    fields: [{ name: 'mountpoint', kind: 'text', label: 'FS_MountPoint', tip: 'FS_MountPointInfo', initial: 'template' }],
    tagQuery: ['mountpoint'],
    unique: ['mountpoint'],
    tagTip: 'FS_Tips_FSResource',
  },
};

export class FileSystemDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(FILE_SYSTEM_SHAPE);
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return FileSystemPanel;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      ...super.getKitEditPropertiesComponents(),
      component: FileSystemEditForm,
      validate: fileSystemEditValid,
      createAPIRequest: fileSystemEditRequests,
    };
  }
}

export const createFileSystemDescriptor = () => new FileSystemDescriptor();
