// The IP address kit: create and extend forms with the address, netmask and interface, the
// properties panel and the edit form of the ping list, source address and restore mode.
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId, KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents, PropertyValues } from '../../operations/kitform/types';
import { ConfirmActions, ConfirmStep } from './create/ConfirmStep';
import { OptionsActions, OptionsStep, setUpOptions } from './create/OptionsStep';
import { RequiredActions, RequiredStep } from './create/RequiredStep';
import { IpEditForm } from './edit/IpEditForm';
import { ExtendForm, ExtendSummary } from './extend/ExtendForm';
import { createIpExtendDefault, updatedIpRelatedFields, validateIpExtend } from './extend/ipExtend';
import { EDIT_ORDER, IP_ID, crossValidateIp, editValid, extendRequestBody, initialIpCreateForm } from './ipRules';
import { IpPropertiesPanel } from './properties/IpPropertiesPanel';

export class IpDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...IP_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return IpPropertiesPanel;
  }

  getKitCreateComponents(): KitCreateComponents {
    return {
      required: {
        component: RequiredStep,
        // Going back to this step keeps what was entered; a fresh form starts empty.
        setUpForm: async ({ formValue }) => ({ formValue: { ...initialIpCreateForm(), ...formValue, arkId: IP_ID }, choices: {} }),
        actions: RequiredActions,
      },
      options: { component: OptionsStep, setUpForm: setUpOptions, actions: OptionsActions },
      confirm: { component: ConfirmStep, actions: ConfirmActions },
    };
  }

  getKitExtendComponents(): KitExtendComponents {
    return {
      advanced: {
        createDefaultFormValue: (templateServer, templateTag, targetServer) => createIpExtendDefault(templateServer, templateTag, targetServer),
        getUpdatedRelatedFields: updatedIpRelatedFields,
        component: ExtendForm,
        validate: validateIpExtend,
        crossValidate: crossValidateIp,
      },
      confirm: {
        component: ExtendSummary,
        createRequestBody: (templateTag, formValue) => extendRequestBody(templateTag, formValue.tagToKitFormValue[templateTag]),
      },
    };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      ...super.getKitEditPropertiesComponents(),
      component: IpEditForm,
      validate: (inputValues: PropertyValues) => editValid(inputValues),
      // All four are sent, in this order, even when nothing changed.
      createAPIRequest: (server, tag, inputValues) => EDIT_ORDER.map((name) => ({
        server, tag, property_name: name, requestBody: { [name]: inputValues[name] },
      })),
    };
  }
}

export const createIpDescriptor = () => new IpDescriptor();
