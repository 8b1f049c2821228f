// The NFS export kit: an export point and the IP resource its clients reach it through; the IP
// resource list follows the export point chosen.
import { ShapeKitDescriptor, type KitShape } from '../shape';

export const NFS_SHAPE: KitShape = {
  id: { arkApp: 'gen', arkType: 'nfs' },
  name: 'NFS',
  domId: 'nfs',
  create: {
    heading: 'GenNfs_CreateMessage',
    optionsHeading: 'GenNfs_CreateOptionMessage',
    confirmHeading: 'GenNfs_CreateConfirmMessage',
    required: [
      { name: 'export_point', kind: 'list', label: 'GenNfs_ExportPoint', tip: 'GenNfs_Tips_ExportPoint', choices: 'template', query: [],
        emptyKey: 'GenNfs_NoExportPointFound' },
      { name: 'ip_resource', kind: 'list', label: 'GenNfs_IPResource', tip: 'GenNfs_Tips_IPResource', choices: 'template',
        query: ['export_point'], emptyKey: 'GenNfs_NoIPResourceFound' },
    ],
    tagQuery: ['export_point'],
    tagTip: 'GenNfs_Tips_ResourceTag',
  },
  extend: { fields: [], tagTip: 'GenNfs_Tips_ExtendTag' },
};

export const createNfsDescriptor = () => new ShapeKitDescriptor(NFS_SHAPE);
export default createNfsDescriptor;
