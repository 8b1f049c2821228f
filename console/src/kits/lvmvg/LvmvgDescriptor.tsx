// The LVM volume group kit: base forms, and the Volume Group Reconfiguration action.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId } from '../../operations/kitform/types';
import { ReconfigureDialog } from './ReconfigureDialog';
import { ReconfigureMenuItems } from './ReconfigureMenuItems';

export class LvmvgDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { arkApp: 'scsi', arkType: 'lvmvg' };
  }

  hasKitAction(): boolean {
    return true;
  }

  getKitActionMenuItems() {
    return ReconfigureMenuItems;
  }

  getKitActionComponent() {
    return ReconfigureDialog;
  }
}

export const createLvmvgDescriptor = () => new LvmvgDescriptor();
