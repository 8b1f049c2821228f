// The SAP ASE kit: the shared form shape, with its own edit form and result view.
import type { KitEditPropertiesComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor } from '../shape';
import { SybaseEditForm } from './SybaseEditForm';
import { SybaseEditResult } from './SybaseEditResult';
import { sybaseEditRequests, sybaseEditValid } from './sybaseRules';
import { SYBASE_SHAPE } from './sybaseShape';

export class SybaseDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(SYBASE_SHAPE);
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: SybaseEditForm,
      resultComponent: SybaseEditResult,
      validate: (inputValues, originalValues) => sybaseEditValid(inputValues, originalValues),
      createAPIRequest: sybaseEditRequests,
    };
  }
}

export const createSybaseDescriptor = () => new SybaseDescriptor();
