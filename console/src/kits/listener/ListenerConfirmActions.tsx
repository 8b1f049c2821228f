// Execute of the listener's confirm step: every field but the kit identity and the user flag,
// an empty list of IP resources included.
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { createFormServerSelector, createFormValueSelector } from '../../operations/kitform/accessors';
import { CreateStepButtons } from '../../operations/kitform/CreateStepButtons';
import { createResource } from '../../operations/kitform/createFormSlice';
import { LISTENER_ID, listenerCreateFields } from './listenerRules';

export function ListenerConfirmActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector) as Record<string, unknown>;
  const server = useAppSelector(createFormServerSelector);
  return (
    <CreateStepButtons
      validNext={() => false}
      onClickExecute={() => void dispatch(createResource({
        server, application: LISTENER_ID.arkApp, resource: LISTENER_ID.arkType, createAPIRequestFunc: () => listenerCreateFields(form),
      }))}
    />
  );
}
