// Execute of the listener's confirm step: every field but the kit identity and the user flag,
// an empty list of IP resources included.
import { createExecuteActions } from '../../operations/kitform/createExecuteActions';
import { LISTENER_ID, listenerCreateFields } from './listenerRules';

export const ListenerConfirmActions = createExecuteActions(LISTENER_ID, listenerCreateFields);
