// What the base result view lists: the nodes' messages and the values after the change, each
// value with its label; on the single-server edition nothing about the switchback type.
import type { PropertyValues } from '../kitform/types';
import { propertyLabelKey } from '../../kits/propertyLabels';

export interface ValueRow {
  property: string;
  labelKey: string;
  value: string;
}

const mentionsSwitchback = (text: string) => text.toLowerCase().includes('switchback');

/** The result's message lines (each update's message follows a line feed). */
export function resultMessages(result: string, solo: boolean): string[] {
  return result.split('\n').slice(1).filter((line) => !(solo && mentionsSwitchback(line)));
}

export function valueRows(inputValues: PropertyValues, resourceType: string | undefined, solo: boolean): ValueRow[] {
  return Object.entries(inputValues)
    .filter(([property]) => !(solo && mentionsSwitchback(property)))
    .map(([property, value]) => ({ property, labelKey: propertyLabelKey(resourceType, property), value: JSON.stringify(value) }));
}
