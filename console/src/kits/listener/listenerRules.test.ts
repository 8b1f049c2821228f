import { describe, expect, it } from 'vitest';
import {
  configFileChoices, extendDefaultsInvalid, initialListenerCreateForm, listenerCreateFields, listenerEditInputs, listenerEditRequests,
} from './listenerRules';

describe('Oracle listener create', () => {
  it('treats a list holding only "/" as no list', () => {
    expect(configFileChoices(['/'])).toEqual([]);
    expect(configFileChoices(['/a/listener.ora', '/'])).toEqual(['/a/listener.ora']);
  });

  it('sends every field but the kit identity and the user flag', () => {
    const fields = listenerCreateFields({ ...initialListenerCreateForm(), arkId: { arkApp: 'database', arkType: 'listener' }, editableUser: true,
      config_file: '/a/listener.ora', listener: ['L1'], exe_dir: '/a/bin', user: 'oracle', ip_resource: ['ip-1'], tag: 'lsnr-L1' });
    expect(fields).toEqual({ config_file: '/a/listener.ora', exe_dir: '/a/bin', listener: ['L1'], user: 'oracle', protection_level: 'Full',
      recovery_level: 'Standard', ip_resource: ['ip-1'], tag: 'lsnr-L1', switchback: 'INTELLIGENT' });
  });

  it.each([
    [['/a/listener.ora', '/a/bin', 'lsnr'], false],
    [['/a/listener.ora', '/a b/bin', 'lsnr'], true],
    [['/a/listener.ora', '/a/bin', 'my tag'], true],
  ])('extend defaults %j are invalid: %s', (values, invalid) => {
    expect(extendDefaultsInvalid(...values)).toBe(invalid);
  });
});

describe('Oracle listener edit', () => {
  it('starts from the stored levels and listeners, and sends every value but an empty list', () => {
    const inputs = listenerEditInputs('INTELLIGENT', { protection_level: 'Full', recovery_level: 'Standard', listener: ['L1'] });
    expect(inputs).toEqual({ switchback: 'INTELLIGENT', protection_level: 'Full', recovery_level: 'Standard', listener: ['L1'], ip_resource: [] });
    expect(listenerEditRequests('node1', 'lsnr', inputs).map((u) => u.property_name)).toEqual(['switchback', 'protection_level', 'recovery_level', 'listener']);
    const withIp = listenerEditRequests('node1', 'lsnr', { ...inputs, listener: [], ip_resource: ['ip-1'] });
    expect(withIp.map((u) => u.property_name)).toEqual(['switchback', 'protection_level', 'recovery_level', 'ip_resource']);
    expect(withIp[3].requestBody).toEqual({ ip_resource: ['ip-1'] });
  });
});
