// The tree menus' dialogs, each fetched on its first opening so the tree page lands without them.
import { lazyDialog } from '../../core/shell/dialog/LazyDialog';

export const InOutServiceDialog = lazyDialog(() => import('../../operations/actions/inOutService/InOutServiceDialog'), (m) => m.InOutServiceDialog);
export const CreateCommPathDialog = lazyDialog(() => import('../commpath/CreateCommPathDialog'), (m) => m.CreateCommPathDialog);
export const DeleteCommPathDialog = lazyDialog(() => import('../commpath/DeleteCommPathDialog'), (m) => m.DeleteCommPathDialog);
export const EditServerPropertiesDialog = lazyDialog(() => import('../server/EditServerPropertiesDialog'), (m) => m.EditServerPropertiesDialog);
export const KitActionDialog = lazyDialog(() => import('./KitActionDialog'), (m) => m.KitActionDialog);
