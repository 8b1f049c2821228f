// The DRBD edit form's contract with the edit dialog: validity and one update per edited field.
import type { PropertyUpdate, PropertyValues } from '../../operations/kitform/types';
import { changedEditFields, editValuesValid } from './drbdRules';

export const validateDrbdEdit = (input: PropertyValues, original: PropertyValues) => editValuesValid(input, original);

/** One update per edited field, in the order rate, maximum, minimum, switchback. */
export function drbdEditRequests(server: string, tag: string, input: PropertyValues, original?: PropertyValues): PropertyUpdate[] {
  return changedEditFields(input, original).map((property_name) => ({
    server, tag, property_name, requestBody: { [property_name]: input[property_name] },
  }));
}
