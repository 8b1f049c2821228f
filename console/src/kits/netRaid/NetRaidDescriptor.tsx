// The block mirror kit: mirror states in the tree, the replication status panel with its action
// buttons, the mirror actions and the tunables' edit form.
import type { ReactElement } from 'react';
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId, KitEditPropertiesComponents, KitStatusStyle } from '../../operations/kitform/types';
import { statusPresentationOf } from '../presentation';
import type { StatusText } from '../statusDisplay';
import { MirrorActionDialog } from './action/MirrorActionDialog';
import { MirrorActionMenuItems } from './action/MirrorActionMenuItems';
import DefaultEditResult from '../../operations/properties/DefaultEditResult';
import MirrorEditForm from './edit/MirrorEditForm';
import { MIRROR_ID, mirrorEditRequests, mirrorEditValid } from './mirrorRules';
import { MirrorStatusPanel } from './properties/MirrorStatusPanel';

const presentation = statusPresentationOf('mirror');

export class NetRaidDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...MIRROR_ID };
  }

  getStatusStyles(state: string | undefined, kitState?: string): KitStatusStyle {
    return presentation.style(state, kitState);
  }

  hasKitState(): boolean {
    return true;
  }

  getStatusIcon(state: string | undefined, kitState?: string): ReactElement {
    return presentation.icon(state, kitState);
  }

  getStatusText(state: string | undefined, kitState?: string): StatusText {
    return presentation.text(state, kitState);
  }

  getPropertyStatusText(state: string | undefined, kitState?: string): StatusText {
    return presentation.propertyText(state, kitState);
  }

  isDisplayStatusIconAndText(): boolean {
    return true;
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return MirrorStatusPanel;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      // Plain components: the catalogue's lazy wrapper loads this module already.
      component: MirrorEditForm,
      resultComponent: DefaultEditResult,
      validate: (input) => mirrorEditValid(input),
      createAPIRequest: (server, tag, input, original) =>
        mirrorEditRequests(server, tag, input, original && Object.keys(original).length > 0 ? original : undefined),
    };
  }

  hasKitAction(): boolean {
    return true;
  }

  getKitActionMenuItems() {
    return MirrorActionMenuItems;
  }

  getKitActionComponent() {
    return MirrorActionDialog;
  }
}

export const createNetRaidDescriptor = () => new NetRaidDescriptor();
