// The Oracle database kit: the shared form shape, with its own option-step Next, its panel
// (a warning instead of details when the node gives one) and its edit form and result view.
import type { KitCreateComponents, KitEditPropertiesComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor } from '../shape';
import { OracleEditForm } from './OracleEditForm';
import { OracleEditResult } from './OracleEditResult';
import { OracleOptionsActions } from './OracleOptionsActions';
import { OraclePanel } from './OraclePanel';
import { oracleEditRequests, oracleEditValid } from './oracleRules';
import { ORACLE_SHAPE } from './oracleShape';

export class OracleDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(ORACLE_SHAPE);
  }

  getKitPropertiesComponent() {
    return OraclePanel;
  }

  getKitCreateComponents(): KitCreateComponents {
    const create = super.getKitCreateComponents();
    return { ...create, options: { ...create.options, actions: OracleOptionsActions } };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: OracleEditForm,
      resultComponent: OracleEditResult,
      validate: (inputValues) => oracleEditValid(inputValues),
      createAPIRequest: oracleEditRequests,
    };
  }
}

export const createOracleDescriptor = () => new OracleDescriptor();
