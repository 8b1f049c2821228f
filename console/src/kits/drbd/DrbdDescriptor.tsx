// The DRBD kit: kit-state presentation, create and extend forms, the configuration panel, the
// speed edit form with its own result view, and the four replication actions.
import type { ArkId, KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents } from '../../operations/kitform/types';
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import { drbdPresentation } from '../presentation/kitStatePresentations';
import { independentExtendComponents } from '../shape/extend/independentExtendComponents';
import { DrbdActionDialog } from './action/DrbdActionDialog';
import { DrbdMenuItems } from './action/DrbdMenuItems';
import {
  ConfirmActions, ConfirmStep, OptionsActions, OptionsStep, RequiredActions, RequiredStep,
} from './create/CreateSteps';
import { setUpOptions, setUpRequired } from './drbdCreate';
import { drbdEditRequests, validateDrbdEdit } from './drbdEdit';
import { createDrbdExtendDefault, drbdExtendRequestBody, validateDrbdExtend } from './drbdExtend';
import { DRBD_ID } from './drbdRules';
import { ExtendForm, ExtendSummary } from './extend/ExtendForm';
import DrbdEditForm from './edit/DrbdEditForm';
import DrbdEditResult from './edit/DrbdEditResult';
import { DrbdPropertiesPanel } from './properties/DrbdPropertiesPanel';

export class DrbdDescriptor extends BaseKitDescriptor {
  protected statusPresentation = drbdPresentation;

  getId(): ArkId {
    return { ...DRBD_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return DrbdPropertiesPanel;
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
      createDefaultFormValue: createDrbdExtendDefault,
      form: ExtendForm,
      validate: validateDrbdExtend,
      summary: ExtendSummary,
      requestBody: drbdExtendRequestBody,
    });
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: DrbdEditForm,
      resultComponent: DrbdEditResult,
      validate: (input, original) => validateDrbdEdit(input, original),
      createAPIRequest: drbdEditRequests,
    };
  }

  hasKitAction(): boolean {
    return true;
  }

  getKitActionMenuItems() {
    return DrbdMenuItems;
  }

  getKitActionComponent() {
    return DrbdActionDialog;
  }
}

export const createDrbdDescriptor = () => new DrbdDescriptor();
