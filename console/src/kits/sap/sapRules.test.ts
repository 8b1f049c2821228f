import { sapEditRequests } from './SapDescriptor';
import { SAP_SHAPE } from './sapShape';
import { createRequestFields, optionsParameters, requiredParameters } from '../shape/shapeRules';
import {
  isCentralOrReplication, localOnlyAllowed, maintenanceEnabled, migrateEnabled, resourceTypeKey, sapCreateParameters, sapEditScope, sapEditValid,
} from './sapRules';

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
  it.each<[string, Record<string, string>, boolean, boolean, 'Cluster' | 'Local']>([
    // change, valid, local-only allowed, whose change the result reports
    ['nothing', {}, false, false, 'Local'],
    ['switchback only', { switchback: 'AUTOMATIC' }, true, false, 'Local'],
    ['a level', { recovery_level: 'LOCAL' }, true, true, 'Local'],
    ['maintenance mode', { set_maintenance_mode_state: 'Enable' }, true, true, 'Cluster'],
    ['maintenance mode on one server only', { set_maintenance_mode_state: 'Enable', local_update_only: 'Yes' }, true, true, 'Local'],
    ['maintenance mode and a level', { set_maintenance_mode_state: 'Enable', recovery_level: 'OFF', local_update_only: 'No' }, true, true, 'Cluster'],
    ['a level back to its value', { protection_level: 'FULL' }, false, false, 'Local'],
  ])('%s', (_what, change, valid, localAllowed, scope) => {
    const input = { ...original, ...change };
    expect(sapEditValid(input, original)).toBe(valid);
    expect(localOnlyAllowed(input, original)).toBe(localAllowed);
    expect(sapEditScope(input, original)).toBe(scope);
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

describe('SAP create parameters', () => {
  const required = { arkId: { arkApp: 'appsuite', arkType: 'sap' }, sid: 'PRD', instance: 'D30', switchback: 'INTELLIGENT', tag: '' };
  const options = {
    ...required, tag: 'SAP-PRD_D30', ip_resources: ['ip-10.1.2.55'], automate_fs_creation: 'No', fs_resources: [],
    protection_level: 'FULL', recovery_level: 'LOCAL', sap_resources: ['sap-PRD-ASCS10'],
  };

  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ['the required step: empty texts left out, every list sent empty', required,
      { sid: 'PRD', instance: 'D30', switchback: 'INTELLIGENT', ip_resources: [], fs_resources: [], sap_resources: [] }],
    ['the option step: every field but the form id', options,
      { sid: 'PRD', instance: 'D30', automate_fs_creation: 'No', protection_level: 'FULL', recovery_level: 'LOCAL', tag: 'SAP-PRD_D30',
        switchback: 'INTELLIGENT', ip_resources: ['ip-10.1.2.55'], fs_resources: [], sap_resources: ['sap-PRD-ASCS10'] }],
    ['an enqueue replication instance depends on no SAP resource, whatever was chosen before',
      { ...options, instance: 'ERS20', tag: 'SAP-PRD_ERS20' },
      expect.objectContaining({ instance: 'ERS20', sap_resources: [] })],
    ['automated file systems keep the file systems chosen before',
      { ...options, automate_fs_creation: 'Yes', fs_resources: ['fs-sapmnt'] },
      expect.objectContaining({ automate_fs_creation: 'Yes', fs_resources: ['fs-sapmnt'] })],
    ['empty levels and automate choice left out', { ...options, protection_level: '', recovery_level: undefined, automate_fs_creation: '' },
      { sid: 'PRD', instance: 'D30', tag: 'SAP-PRD_D30', switchback: 'INTELLIGENT', ip_resources: ['ip-10.1.2.55'], fs_resources: [],
        sap_resources: ['sap-PRD-ASCS10'] }],
  ])('%s', (_what, form, expected) => {
    expect(sapCreateParameters(form)).toEqual(expected);
  });

  it('is what both validations and the create request send', () => {
    const form = { ...options, instance: 'ASCS10' };
    for (const sent of [requiredParameters(SAP_SHAPE, form), optionsParameters(SAP_SHAPE, form), createRequestFields(SAP_SHAPE, form)]) {
      expect(sent).toEqual(sapCreateParameters(form));
      expect(sent).toMatchObject({ ip_resources: ['ip-10.1.2.55'], fs_resources: [], sap_resources: [] });
    }
  });
});
