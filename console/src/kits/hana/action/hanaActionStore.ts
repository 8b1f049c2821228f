// The store of the SAP HANA action dialog: the shared kit action store under "hana_resource_actions".
// Its name is a plain text, so it is injected without being named in LazyLoadedSlices.
import { rootReducer } from '../../../core/store/rootReducer';
import { createKitActionStore, type KitActionState } from '../../../operations/actions/kitActionStore';

const store = createKitActionStore('hana_resource_actions');

const injected = store.slice.injectInto(rootReducer);

export const hanaActionActions = store.actions;
export const executeHanaResourceAction = store.executeAction;
export const hanaActionSelector = (state: unknown): KitActionState => injected.selectSlice(state as never);
