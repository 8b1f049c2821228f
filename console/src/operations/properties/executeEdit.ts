// Execute of the edit-properties dialog: the kit's updates sent strictly one after another,
// stopping at the first the node refuses.
import type { AppDispatch } from '../../core/store/appThunk';
import type { KitEditPropertiesComponents, PropertyValues } from '../kitform/types';
import { editPropertiesActions } from './editPropertiesSlice';
import { editProperties } from './editPropertiesThunks';

export interface EditTarget {
  server: string;
  tag: string;
  inputValues: PropertyValues;
  originalValues: PropertyValues;
}

/** Sends the updates; true when at least one was sent (the host then reloads). */
export async function executeEdit(
  dispatch: AppDispatch, kit: KitEditPropertiesComponents, { server, tag, inputValues, originalValues }: EditTarget,
): Promise<boolean> {
  const held = Object.keys(originalValues).length > 0 ? originalValues : undefined;
  const updates = kit.createAPIRequest(server, tag, inputValues, held);
  if (updates.length === 0) {
    dispatch(editPropertiesActions.setEditPropertiesActionStatus('SUCCESS'));
    return false;
  }
  for (const update of updates) {
    const outcome = await dispatch(editProperties(update));
    if (editProperties.rejected.match(outcome)) break;
  }
  return true;
}
