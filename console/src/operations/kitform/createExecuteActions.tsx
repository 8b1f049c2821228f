// The button bar of a kit's confirm step: Next stays off; Execute sends the create request with
// the kit's fields for the form as it stands.
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { createFormServerSelector, createFormValueSelector } from './accessors';
import { CreateStepButtons } from './CreateStepButtons';
import { createResource } from './createFormSlice';
import type { ArkId } from './types';

export function createExecuteActions(arkId: ArkId, requestFields: (form: Record<string, unknown>) => Record<string, unknown>) {
  return function ConfirmActions() {
    const dispatch = useAppDispatch();
    const form = useAppSelector(createFormValueSelector) as Record<string, unknown>;
    const server = useAppSelector(createFormServerSelector);
    return (
      <CreateStepButtons
        validNext={() => false}
        onClickExecute={() => void dispatch(createResource({
          server, application: arkId.arkApp, resource: arkId.arkType, createAPIRequestFunc: () => requestFields(form),
        }))}
      />
    );
  };
}
