// The descriptor of a kit told as data (see README.md). A kit passes its record and overrides
// whatever is its own (a state presentation, an action, a result view).
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import type { ArkId, KitCreateComponents, KitEditPropertiesComponents, KitExtendComponents } from '../../operations/kitform/types';
import { shapeCreateComponents } from './create/shapeCreateSteps';
import { shapeEditForm } from './edit/ShapeEditForm';
import { shapeEditRequests, shapeEditValid } from './edit/shapeEdit';
import { shapeExtendForm } from './extend/ShapeExtendForm';
import {
  shapeExtendCrossValidate, shapeExtendDefault, shapeExtendRelatedFields, shapeExtendRequestBody, shapeExtendValidate,
} from './extend/shapeExtend';
import { shapePanel } from './properties/ShapePanel';
import type { KitShape } from './types';

export class ShapeKitDescriptor extends BaseKitDescriptor {
  // Components are made once per descriptor so React sees the same component on every draw.
  private readonly create: KitCreateComponents;
  private readonly extendForm: ReturnType<typeof shapeExtendForm>;
  private readonly panel: ReturnType<typeof shapePanel>;
  private readonly editForm: ReturnType<typeof shapeEditForm>;

  constructor(readonly shape: KitShape) {
    super();
    this.create = shapeCreateComponents(shape);
    this.extendForm = shapeExtendForm(shape);
    this.panel = shapePanel(shape);
    this.editForm = shapeEditForm(shape);
  }

  getId(): ArkId {
    return { ...this.shape.id };
  }

  hasKitProperties(): boolean {
    return this.shape.panel !== undefined;
  }

  getKitPropertiesComponent() {
    return this.panel;
  }

  getKitCreateComponents(): KitCreateComponents {
    return this.create;
  }

  getKitExtendComponents(): KitExtendComponents {
    const { shape } = this;
    return {
      advanced: {
        createDefaultFormValue: shapeExtendDefault(shape),
        getUpdatedRelatedFields: shapeExtendRelatedFields(shape),
        component: this.extendForm.ShapeExtendForm,
        validate: shapeExtendValidate(shape),
        crossValidate: shapeExtendCrossValidate(shape),
      },
      confirm: { component: this.extendForm.ShapeExtendSummary, createRequestBody: shapeExtendRequestBody(shape) },
    };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    if (!this.shape.edit) return super.getKitEditPropertiesComponents();
    return {
      ...super.getKitEditPropertiesComponents(),
      component: this.editForm,
      validate: shapeEditValid(this.shape),
      createAPIRequest: shapeEditRequests(this.shape),
    };
  }
}
