// The JP1/AJS kit: a component with its logical host (JP1/Base) or its JP1/Base resource (the
// others), the six timing values in the panel and the edit form. An extend keeps the tag.
import DefaultEditResult from '../../operations/properties/DefaultEditResult';
import type { KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor, type KitShape } from '../shape';
import { BASE_RESOURCE, COMPONENT, Jp1ajsRequiredStep, LOGICAL_HOST_LIST, setUpJp1ajsRequired } from './create/Jp1ajsRequiredStep';
import { setUpJp1ajsOptions } from './create/setUpJp1ajsOptions';
import Jp1ajsEditForm from './edit/Jp1ajsEditForm';
import { JP1AJS_ID, JP1AJS_NAME, JP1_TIMINGS, isBase, isTimingRecord, jp1EditRequests, jp1EditValid } from './jp1ajsRules';

const baseOnly = (form: Record<string, unknown>) => isBase(form.component);
const noneLabel = (choice: string) => (choice === '' ? 'None' : choice);

export const JP1AJS_SHAPE: KitShape = {
  id: JP1AJS_ID,
  name: JP1AJS_NAME,
  domId: 'jp1ajs',
  create: {
    heading: 'Jp1ajsCreateRequiredMessage',
    optionsHeading: 'Jp1ajsOptionsMessage',
    confirmHeading: 'Jp1ajsConfirmMessage',
    required: [COMPONENT, { ...LOGICAL_HOST_LIST, shownWhen: undefined }, BASE_RESOURCE],
    options: [
      { name: 'ip_resource', kind: 'list', label: 'Jp1ajsIpResource', tip: 'Jp1ajsTipsIpResource', choices: 'template', optional: true, shownWhen: baseOnly, choiceLabel: noneLabel },
      { name: 'filesystem_resource', kind: 'list', label: 'Jp1ajsFsResource', tip: 'Jp1ajsTipsFsResource', choices: 'template', optional: true, shownWhen: baseOnly, choiceLabel: noneLabel },
    ],
    tagTip: 'Jp1ajsTipsResourceTag',
    switchbackOnSolo: true,
  },
  extend: { tagReadOnly: true, tagTip: 'Jp1ajsTipsResourceTagExtend' },
  panel: {
    header: 'Jp1ajsConfiguration',
    rows: JP1_TIMINGS.map((name) => ({
      label: `Jp1ajs_${name}`,
      tip: `Jp1ajsTips_${name}`,
      value: `${name}.value`,
      tipValues: (properties: Record<string, unknown>) => {
        const timing = properties[name];
        return isTimingRecord(timing) ? { min: timing.min, max: timing.max, default: timing.default } : { min: '', max: '', default: '' };
      },
    })),
  },
};

export class Jp1ajsDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(JP1AJS_SHAPE);
  }

  getKitCreateComponents(): KitCreateComponents {
    const shaped = super.getKitCreateComponents();
    return {
      required: { ...shaped.required, component: Jp1ajsRequiredStep, setUpForm: setUpJp1ajsRequired },
      options: { ...shaped.options, setUpForm: setUpJp1ajsOptions },
      confirm: shaped.confirm,
    };
  }

  // The target tag is the template's own, asked of nobody.
  getKitExtendComponents(): KitExtendComponents {
    const base = super.getKitExtendComponents();
    return {
      ...base,
      advanced: {
        ...base.advanced,
        createDefaultFormValue: async (_templateServer, templateTag) => ({
          arkId: JP1AJS_ID, templateTag, errors: {}, targetTag: templateTag, defaults: { targetTag: templateTag }, choices: {},
        }),
      },
    };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return { component: Jp1ajsEditForm, resultComponent: DefaultEditResult, validate: jp1EditValid, createAPIRequest: jp1EditRequests };
  }
}

export const createJp1ajsDescriptor = () => new Jp1ajsDescriptor();
