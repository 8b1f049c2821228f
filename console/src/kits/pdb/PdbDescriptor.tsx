// The Oracle pluggable database kit: the shared form shape, its panel and its edit form (the
// shared result view shows the outcome).
import type { KitEditPropertiesComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor } from '../shape';
import { PdbEditForm } from './PdbEditForm';
import { PdbPanel } from './PdbPanel';
import { pdbEditRequests, pdbEditValid } from './pdbRules';
import { PDB_SHAPE } from './pdbShape';

export class PdbDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(PDB_SHAPE);
  }

  getKitPropertiesComponent() {
    return PdbPanel;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      ...super.getKitEditPropertiesComponents(),
      component: PdbEditForm,
      validate: (inputValues) => pdbEditValid(inputValues),
      createAPIRequest: pdbEditRequests,
    };
  }
}

export const createPdbDescriptor = () => new PdbDescriptor();
