// The block mirror kit: mirror states in the tree, the create steps with their three hierarchy
// types, the extend form with a replication entry per holding server, the replication status panel with its action buttons, the mirror actions and the
// tunables' edit form.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type {
  ArkId, KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents,
} from '../../operations/kitform/types';
import { statusPresentationOf } from '../presentation';
import { independentExtendComponents } from '../shape/extend/independentExtendComponents';
import { MirrorActionDialog } from './action/MirrorActionDialog';
import { MirrorActionMenuItems } from './action/MirrorActionMenuItems';
import { ConfirmActions, ConfirmStep } from './create/ConfirmStep';
import { OptionsActions, OptionsStep } from './create/OptionsStep';
import { RequiredActions, RequiredStep } from './create/RequiredStep';
import { MirrorExtendForm } from './extend/MirrorExtendForm';
import { MirrorExtendSummary } from './extend/MirrorExtendSummary';
import { setUpOptions, setUpRequired } from './mirrorCreate';
import { createMirrorExtendDefault, mirrorExtendRequestBody, validateMirrorExtend } from './mirrorExtend';
import DefaultEditResult from '../../operations/properties/DefaultEditResult';
import MirrorEditForm from './edit/MirrorEditForm';
import { MIRROR_ID, mirrorEditRequests, mirrorEditValid } from './mirrorRules';
import { MirrorStatusPanel } from './properties/MirrorStatusPanel';

export class NetRaidDescriptor extends BaseKitDescriptor {
  protected statusPresentation = statusPresentationOf('mirror');

  getId(): ArkId {
    return { ...MIRROR_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return MirrorStatusPanel;
  }

  getKitCreateComponents(): KitCreateComponents {
    return {
      required: { component: RequiredStep, setUpForm: setUpRequired, actions: RequiredActions },
      options: { component: OptionsStep, setUpForm: setUpOptions, actions: OptionsActions },
      confirm: { component: ConfirmStep, actions: ConfirmActions },
    };
  }

  getKitExtendComponents(): KitExtendComponents {
    return independentExtendComponents({
      createDefaultFormValue: createMirrorExtendDefault,
      form: MirrorExtendForm,
      validate: validateMirrorExtend,
      summary: MirrorExtendSummary,
      requestBody: mirrorExtendRequestBody,
    });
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
