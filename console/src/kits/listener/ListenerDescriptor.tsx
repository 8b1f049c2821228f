// The Oracle listener kit: the shared form shape with its own required step, create request,
// extend checks, panel, edit form and result view.
import type { KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor } from '../shape';
import { ListenerConfirmActions } from './ListenerConfirmActions';
import { ListenerEditForm } from './ListenerEditForm';
import { ListenerEditResult } from './ListenerEditResult';
import { ListenerPanel } from './ListenerPanel';
import { ListenerRequiredActions, ListenerRequiredStep } from './ListenerRequiredStep';
import { extendDefaultsInvalid, initialListenerCreateForm, LISTENER_ID, listenerEditRequests, listenerEditValid } from './listenerRules';
import { setUpListenerRequired } from './listenerSetUp';
import { LISTENER_SHAPE } from './listenerShape';

export class ListenerDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(LISTENER_SHAPE);
  }

  getKitPropertiesComponent() {
    return ListenerPanel;
  }

  getKitCreateComponents(): KitCreateComponents {
    const create = super.getKitCreateComponents();
    return {
      required: {
        component: ListenerRequiredStep,
        // Coming back keeps what was chosen; a fresh form starts from the kit's initial values.
        setUpForm: ({ formValue, server }) =>
          setUpListenerRequired(server, { ...initialListenerCreateForm(), ...formValue, arkId: LISTENER_ID }),
        actions: ListenerRequiredActions,
      },
      options: create.options,
      confirm: { ...create.confirm, actions: ListenerConfirmActions },
    };
  }

  getKitExtendComponents(): KitExtendComponents {
    const extend = super.getKitExtendComponents();
    const createDefault = extend.advanced.createDefaultFormValue;
    return {
      advanced: {
        ...extend.advanced,
        // The file, path and tag are used as the node gives them; one with a blank is no usable answer.
        createDefaultFormValue: async (...args) => {
          const entry = await createDefault(...args);
          if (entry && extendDefaultsInvalid(entry.config_file, entry.exe_dir, entry.targetTag)) throw new Error('response is invalid');
          return entry;
        },
      },
      confirm: extend.confirm,
    };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: ListenerEditForm,
      resultComponent: ListenerEditResult,
      validate: (inputValues) => listenerEditValid(inputValues),
      createAPIRequest: listenerEditRequests,
    };
  }
}

export const createListenerDescriptor = () => new ListenerDescriptor();
