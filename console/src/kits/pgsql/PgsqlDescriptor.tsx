// The PostgreSQL kit: properties panel and edit form (database user and switchback).
import { BaseKitDescriptor } from '../BaseKitDescriptor';
import DefaultEditResult from '../../operations/properties/DefaultEditResult';
import type { ArkId, KitEditPropertiesComponents } from '../../operations/kitform/types';
import PgsqlEditForm from './edit/PgsqlEditForm';
import { PGSQL_ID, pgsqlEditRequests, pgsqlEditValid } from './pgsqlRules';
import { PgsqlPropertiesPanel } from './properties/PgsqlPropertiesPanel';

export class PgsqlDescriptor extends BaseKitDescriptor {
  getId(): ArkId {
    return { ...PGSQL_ID };
  }

  hasKitProperties(): boolean {
    return true;
  }

  getKitPropertiesComponent() {
    return PgsqlPropertiesPanel;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return { component: PgsqlEditForm, resultComponent: DefaultEditResult, validate: pgsqlEditValid, createAPIRequest: pgsqlEditRequests };
  }
}

export const createPgsqlDescriptor = () => new PgsqlDescriptor();
