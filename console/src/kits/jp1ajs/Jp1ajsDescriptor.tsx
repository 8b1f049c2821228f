// The JP1/AJS kit: properties panel with the six timing values, and their edit form.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import DefaultEditResult from '../../operations/properties/DefaultEditResult';
import type { ArkId, KitEditPropertiesComponents } from '../../operations/kitform/types';
import Jp1ajsEditForm from './edit/Jp1ajsEditForm';
import { JP1AJS_ID, jp1EditRequests, jp1EditValid } from './jp1ajsRules';
import { Jp1ajsPropertiesPanel } from './properties/Jp1ajsPropertiesPanel';

export class Jp1ajsDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...JP1AJS_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return Jp1ajsPropertiesPanel;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return { component: Jp1ajsEditForm, resultComponent: DefaultEditResult, validate: jp1EditValid, createAPIRequest: jp1EditRequests };
  }
}

export const createJp1ajsDescriptor = () => new Jp1ajsDescriptor();
