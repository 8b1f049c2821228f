// The IBM MQ kit: properties panel, and the edit form and result view of its own.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId, KitEditPropertiesComponents } from '../../operations/kitform/types';
import MqEditForm from './edit/MqEditForm';
import MqEditResult from './edit/MqEditResult';
import { MQ_ID, mqEditRequests, mqEditValid } from './mqRules';
import { MqPropertiesPanel } from './properties/MqPropertiesPanel';

export class MqDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...MQ_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return MqPropertiesPanel;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: MqEditForm,
      resultComponent: MqEditResult,
      validate: (input, original) => mqEditValid(input, original),
      createAPIRequest: mqEditRequests,
    };
  }
}

export const createMqDescriptor = () => new MqDescriptor();
