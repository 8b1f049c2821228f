// The SAP MaxDB kit: properties panel; the switchback-only edit form of the base.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId } from '../../operations/kitform/types';
import { SapdbPropertiesPanel } from './properties/SapdbPropertiesPanel';
import { SAPDB_ID } from './sapdbRules';

export class SapdbDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...SAPDB_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return SapdbPropertiesPanel;
  }
}

export const createSapdbDescriptor = () => new SapdbDescriptor();
