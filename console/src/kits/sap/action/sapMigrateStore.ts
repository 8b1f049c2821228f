// The store of the SAP migrate dialog: the shared kit action store under "resource_action/appsuite_sap".
import { rootReducer } from '../../../core/store/rootReducer';
import { createKitActionStore, type KitActionState } from '../../../operations/actions/kitActionStore';

const store = createKitActionStore('resource_action/appsuite_sap', 'resource_action');
const injected = store.slice.injectInto(rootReducer);

export const sapMigrateActions = store.actions;
export const executeSapMigrateAction = store.executeAction;
export const sapMigrateSelector = (state: unknown): KitActionState => injected.selectSlice(state as never);
