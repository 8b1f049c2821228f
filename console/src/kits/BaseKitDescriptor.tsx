// The base kit descriptor: the default behaviour every kit descriptor extends. A kit overrides
// what it needs and calls the base for the rest.
import { lazy, type ComponentType, type ReactElement } from 'react';
import Typography from '@mui/material/Typography';
import { Message } from '../core/i18n/Message';
import { CreateStepButtons } from '../operations/kitform/CreateStepButtons';
import type {
  ArkId, ExtendBaseParameters, KitCreateComponents,
  KitEditPropertiesComponents, KitExtendComponents, KitExtendFormValue, KitStatusStyle, PropertyUpdate, PropertyValues,
} from '../operations/kitform/types';
import type { KitActionProps, KitMenuEntriesProps } from '../views/menus/kitActions';
import { basePresentation, type StatusPresentation } from './presentation/base';
import type { StatusText } from './statusDisplay';

const Nothing = () => null;
const NextNeverEnabled = () => <CreateStepButtons validNext={() => false} />;
const Unimplemented = () => <Typography><Message id="KitFormUnimplemented" /></Typography>;

// The switchback-only edit form and its result view, loaded with the edit dialog's code.
const DefaultEditForm = lazy(() => import('../operations/properties/DefaultEditForm'));
const DefaultEditResult = lazy(() => import('../operations/properties/DefaultEditResult'));

/** The extend request entry every kit starts from. */
export function baseExtendRequestBody(templateTag: string, entry: KitExtendFormValue | undefined): Record<string, unknown> {
  const body: Record<string, unknown> = { template_tag: templateTag };
  if (entry?.targetTag) body.tag = entry.targetTag;
  return body;
}

export class BaseKitDescriptor {
  /** How the kit shows a resource's state; a kit with states of its own sets its presentation. */
  protected statusPresentation: StatusPresentation = basePresentation;

  getId(): ArkId {
    return { arkApp: '', arkType: '' };
  }

  equals(other: BaseKitDescriptor): boolean {
    const mine = this.getId();
    const theirs = other.getId();
    return mine.arkApp === theirs.arkApp && mine.arkType === theirs.arkType;
  }

  getStatusStyles(state: string | undefined, kitState?: string): KitStatusStyle {
    return this.statusPresentation.style(state, kitState);
  }

  hasKitState(): boolean {
    return this.statusPresentation.hasKitState;
  }

  getStatusIcon(state: string | undefined, kitState?: string): ReactElement {
    return this.statusPresentation.icon(state, kitState);
  }

  getStatusText(state: string | undefined, kitState?: string): StatusText {
    return this.statusPresentation.text(state, kitState);
  }

  getPropertyStatusText(state: string | undefined, kitState?: string): StatusText {
    return this.statusPresentation.propertyText(state, kitState);
  }

  isDisplayStatusIconAndText(state?: string, kitState?: string): boolean {
    return this.statusPresentation.showBoth(state, kitState);
  }

  hasKitProperties(): boolean {
    return false;
  }

  getKitPropertiesComponent(): ComponentType<{ kitProperties: Record<string, unknown>; tag: string }> {
    return Nothing;
  }

  getKitCreateComponents(): KitCreateComponents {
    const arkId = this.getId();
    const setUpForm = async () => ({ formValue: { arkId, tag: '', switchback: 'INTELLIGENT' }, choices: {} });
    return {
      required: { component: Nothing, setUpForm, actions: NextNeverEnabled },
      options: { component: Nothing, setUpForm, actions: NextNeverEnabled },
      confirm: { component: Nothing, actions: NextNeverEnabled },
    };
  }

  getKitExtendComponents(): KitExtendComponents {
    return {
      advanced: {
        createDefaultFormValue: async () => undefined,
        getUpdatedRelatedFields: async () => undefined,
        component: Unimplemented,
        validate: async (_target: string, _base: ExtendBaseParameters) => ({ isValid: false, message: 'unimplemented', inputErrors: {} }),
        crossValidate: () => [{}, []],
      },
      confirm: {
        component: Unimplemented,
        createRequestBody: (templateTag, formValue) => baseExtendRequestBody(templateTag, formValue.tagToKitFormValue[templateTag]),
      },
    };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: DefaultEditForm,
      resultComponent: DefaultEditResult,
      validate: (inputValues: PropertyValues) => Boolean(inputValues.switchback),
      createAPIRequest: (server: string, tag: string, inputValues: PropertyValues): PropertyUpdate[] =>
        Object.entries(inputValues).map(([property_name, value]) => ({ server, tag, property_name, requestBody: { [property_name]: value } })),
    };
  }

  hasKitAction(): boolean {
    return false;
  }

  /** The kit's entries in a resource's context menu (the menus pass the resource and open the action). */
  getKitActionMenuItems(): ComponentType<KitMenuEntriesProps> | undefined {
    return undefined;
  }

  /** The content of the kit action dialog for the chosen action type. */
  getKitActionComponent(): ComponentType<KitActionProps> | undefined {
    return undefined;
  }
}
