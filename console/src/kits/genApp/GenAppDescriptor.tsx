// The generic application kit: create and extend forms, properties panel and the Script Update action.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId, KitCreateComponents, KitExtendComponents } from '../../operations/kitform/types';
import { ScriptUpdateDialog } from './action/ScriptUpdateDialog';
import { ScriptUpdateMenuItems } from './action/ScriptUpdateMenuItems';
import { ConfirmActions, ConfirmStep } from './create/ConfirmStep';
import { OptionsActions, OptionsStep, setUpOptions } from './create/OptionsStep';
import { RequiredActions, RequiredStep } from './create/RequiredStep';
import { ExtendForm, ExtendSummary } from './extend/ExtendForm';
import { createGenAppExtendDefault, validateGenAppExtend } from './extend/genAppExtend';
import { GEN_APP_ID, extendRequestBody, initialGenAppCreateForm } from './genAppRules';
import { GenAppPropertiesPanel } from './properties/GenAppPropertiesPanel';

export class GenAppDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...GEN_APP_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return GenAppPropertiesPanel;
  }

  getKitCreateComponents(): KitCreateComponents {
    return {
      required: {
        component: RequiredStep,
        // Going back to this step keeps what was entered; a fresh form starts empty.
        setUpForm: async ({ formValue }) => ({ formValue: { ...initialGenAppCreateForm(), ...formValue, arkId: GEN_APP_ID }, choices: {} }),
        actions: RequiredActions,
      },
      options: { component: OptionsStep, setUpForm: setUpOptions, actions: OptionsActions },
      confirm: { component: ConfirmStep, actions: ConfirmActions },
    };
  }

  getKitExtendComponents(): KitExtendComponents {
    const base = super.getKitExtendComponents();
    return {
      advanced: {
        createDefaultFormValue: (templateServer, templateTag, targetServer) => createGenAppExtendDefault(templateServer, templateTag, targetServer),
        getUpdatedRelatedFields: async () => undefined,
        component: ExtendForm,
        validate: validateGenAppExtend,
        crossValidate: base.advanced.crossValidate,
      },
      confirm: {
        component: ExtendSummary,
        createRequestBody: (templateTag, formValue) => extendRequestBody(templateTag, formValue.tagToKitFormValue[templateTag]),
      },
    };
  }

  hasKitAction(): boolean {
    return true;
  }

  getKitActionMenuItems() {
    return ScriptUpdateMenuItems;
  }

  getKitActionComponent() {
    return ScriptUpdateDialog;
  }
}

export const createGenAppDescriptor = () => new GenAppDescriptor();
