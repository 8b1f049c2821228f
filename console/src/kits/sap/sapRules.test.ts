import { sapEditRequests } from './SapDescriptor';
import { isCentralOrReplication, localOnlyAllowed, maintenanceEnabled, migrateEnabled, resourceTypeKey, sapEditValid } from './sapRules';

const original = { switchback: 'INTELLIGENT', protection_level: 'FULL', recovery_level: 'FULL', set_maintenance_mode_state: 'Disable', local_update_only: 'No' };

it.each([['ASCS10', true], ['SCS40', true], ['ERS20', true], ['D30', false], ['DVEBMGS41', false], [undefined, false]])(
  'instance %s is central services or enqueue replication: %s', (instance, expected) => {
    expect(isCentralOrReplication(instance)).toBe(expected);
  });

it('reads the resource type and the maintenance mode from the properties', () => {
  expect([1, 2, 3, 4, 5, 6].map(resourceTypeKey)).toEqual(['TYPE_CS', 'TYPE_ERS', 'TYPE_CI', 'TYPE_AS', 'TYPE_NEW_ERS', undefined]);
  expect(maintenanceEnabled({ status: 'Not enabled' })).toBe(false);
  expect(maintenanceEnabled({ status: 'Enabled' })).toBe(true);
  expect(['ISP', 'ISU', 'OSU', 'OSF', undefined].map(migrateEnabled)).toEqual([true, true, false, false, false]);
});

describe('SAP edit', () => {
  it.each<[string, Record<string, string>, boolean, boolean]>([
    // change, valid, local-only allowed
    ['nothing', {}, false, false],
    ['switchback only', { switchback: 'AUTOMATIC' }, true, false],
    ['a level', { recovery_level: 'LOCAL' }, true, true],
    ['maintenance mode', { set_maintenance_mode_state: 'Enable' }, true, true],
    ['a level back to its value', { protection_level: 'FULL' }, false, false],
  ])('%s', (_what, change, valid, localAllowed) => {
    const input = { ...original, ...change };
    expect(sapEditValid(input, original)).toBe(valid);
    expect(localOnlyAllowed(input, original)).toBe(localAllowed);
  });

  it('sends one update per changed value, each marked local only when chosen', () => {
    const input = { ...original, set_maintenance_mode_state: 'Enable', recovery_level: 'OFF', local_update_only: 'Yes' };
    expect(sapEditRequests('node1', 'sap', input, original)).toEqual([
      { server: 'node1', tag: 'sap', property_name: 'recovery_level', requestBody: { recovery_level: 'OFF', local_update_only: 'Yes' } },
      { server: 'node1', tag: 'sap', property_name: 'set_maintenance_mode_state',
        requestBody: { set_maintenance_mode_state: 'Enable', local_update_only: 'Yes' } },
    ]);
  });
});
