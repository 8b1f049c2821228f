import { describe, expect, it } from 'vitest';
import { pdbEditInputs, pdbEditRequests, pdbEditValid } from './pdbRules';

describe('Oracle pluggable database edit', () => {
  const original = pdbEditInputs('INTELLIGENT', { cdb: 'PROD', pdb: ['SALES', 'HR'] });

  it('is valid with at least one database and a switchback type', () => {
    expect(pdbEditValid(original)).toBe(true);
    expect(pdbEditValid({ ...original, pdb: [] })).toBe(false);
    expect(pdbEditValid({ ...original, switchback: '' })).toBe(false);
  });

  it('sends the databases only when they changed, the switchback type always', () => {
    expect(pdbEditRequests('node1', 'pdb', original, original).map((u) => u.property_name)).toEqual(['switchback']);
    const changed = pdbEditRequests('node1', 'pdb', { ...original, pdb: ['SALES'] }, original);
    expect(changed.map((u) => u.requestBody)).toEqual([{ pdb: ['SALES'] }, { switchback: 'INTELLIGENT' }]);
  });
});
