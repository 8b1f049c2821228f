// The SAP kit: forms told as a shape, the instance panel, attention for an instance in service
// with problems, its own edit form with maintenance mode, and "Migrate Instance".
import { lazy } from 'react';
import type { KitEditPropertiesComponents, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';
import { statusPresentationOf } from '../presentation';
import { ShapeKitDescriptor } from '../shape';
import { SapMigrateDialog } from './action/SapMigrateDialog';
import { SapMigrateMenuItem } from './action/SapMigrateMenuItem';
import { SAP_SHAPE } from './sapShape';
import { sapEditValid } from './sapRules';

const SapEditForm = lazy(() => import('./edit/SapEditForm'));
const SapEditResult = lazy(() => import('./edit/SapEditResult'));

/** One update per changed value; each carries "local_update_only" when the change is local only. */
export function sapEditRequests(server: string, tag: string, input: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  const localOnly = input.local_update_only === 'Yes' ? { local_update_only: 'Yes' } : {};
  return Object.keys(input)
    .filter((name) => name !== 'local_update_only' && input[name] !== original[name])
    .map((name) => ({ server, tag, property_name: name, requestBody: { [name]: input[name], ...localOnly } }));
}

export class SapDescriptor extends ShapeKitDescriptor {
  protected statusPresentation = statusPresentationOf('sap');

  constructor() {
    super(SAP_SHAPE);
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      component: SapEditForm,
      resultComponent: SapEditResult,
      validate: (input, original) => sapEditValid(input, original),
      createAPIRequest: sapEditRequests,
    };
  }

  hasKitAction() { return true; }
  getKitActionMenuItems() { return SapMigrateMenuItem; }
  getKitActionComponent() { return SapMigrateDialog; }
}

export const createSapDescriptor = () => new SapDescriptor();
