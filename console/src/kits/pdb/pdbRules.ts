// The Oracle pluggable database kit's rules: the edit form's starting values, validity and updates.
import isEqual from 'lodash/isEqual';
import type { ArkId, PropertyUpdate, PropertyValues } from '../../operations/kitform/types';

export const PDB_ID: ArkId = { arkApp: 'database', arkType: 'pdb' };

const text = (value: unknown) => (typeof value === 'string' ? value : '');
export const textList = (value: unknown): string[] => (Array.isArray(value) ? value.map(String) : []);

export const inService = (state: unknown) => state === 'ISP' || state === 'ISU';

export const pdbEditInputs = (switchback: unknown, kitProperties: Record<string, unknown> | undefined): PropertyValues =>
  ({ switchback: text(switchback), pdb: textList(kitProperties?.pdb) });

export const pdbEditValid = (inputs: PropertyValues) => textList(inputs.pdb).length > 0 && Boolean(text(inputs.switchback));

/** The pluggable databases only when they changed; the switchback type always. */
export function pdbEditRequests(server: string, tag: string, inputs: PropertyValues, original: PropertyValues = {}): PropertyUpdate[] {
  const updates: PropertyUpdate[] = [];
  if (!isEqual(textList(inputs.pdb), textList(original.pdb))) {
    updates.push({ server, tag, property_name: 'pdb', requestBody: { pdb: textList(inputs.pdb) } });
  }
  updates.push({ server, tag, property_name: 'switchback', requestBody: { switchback: inputs.switchback } });
  return updates;
}
