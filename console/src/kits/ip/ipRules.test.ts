import { describe, expect, it } from 'vitest';
import { ApiError } from '../../core/api/errors';
import type { KitExtendFormValue } from '../../operations/kitform/types';
import {
  IP_ID, createRequestFields, crossValidateIp, extendEntryErrors, extendRequestBody, isInvalidAddressFailure, netmaskError,
  optionsValidationParameters, pingEntryError, pingEntryText, requiredStepValid, type IpExtendEntry,
} from './ipRules';

describe('netmask rule', () => {
  it.each([
    ['', undefined],
    ['255.255.255.0', undefined],
    ['ffff:ffff:ffff:ffff::', undefined],
    ['24', 'IP_InvalidCharMessage_Netmask'],
    ['255.255.256.0', 'IP_InvalidCharMessage_Netmask'],
    ['255.255.255', 'IP_InvalidCharMessage_Netmask'],
  ])('%j gives %s', (value, key) => {
    expect(netmaskError(value)?.id).toBe(key);
  });
});

describe('required step', () => {
  it.each([
    [{ ipaddr: '0.0.0.0', device: 'eth1' }, true],
    [{ ipaddr: '0.0.0.0', device: '' }, false],
    [{ ipaddr: '10.1.2.80', netmask: '255.255.255.0', device: 'eth0' }, true],
    [{ ipaddr: '10.1.2.80', netmask: '', device: 'eth0' }, false],
    [{ ipaddr: '10.1.2.80', netmask: '24', device: 'eth0' }, false],
    [{ ipaddr: '', netmask: '255.255.255.0', device: 'eth0' }, false],
  ])('%j is ready: %s', (form, ready) => {
    expect(requiredStepValid(form)).toBe(ready);
  });

  it('leaves an empty netmask out of validation and of the create request', () => {
    const realIp = { arkId: IP_ID, ipaddr: '0.0.0.0', netmask: '', device: 'eth1', tag: 'ip-real', switchback: 'INTELLIGENT', refusals: {} };
    expect(optionsValidationParameters(realIp)).toEqual({ ipaddr: '0.0.0.0', device: 'eth1', tag: 'ip-real', switchback: 'INTELLIGENT' });
    expect(createRequestFields(realIp)).toEqual({ ipaddr: '0.0.0.0', device: 'eth1', tag: 'ip-real', switchback: 'INTELLIGENT' });
    expect(createRequestFields({ ...realIp, ipaddr: '10.1.2.80', netmask: '255.255.255.0' }))
      .toEqual({ ipaddr: '10.1.2.80', netmask: '255.255.255.0', device: 'eth1', tag: 'ip-real', switchback: 'INTELLIGENT' });
  });
});

describe('an invalid address answered by the node', () => {
  it.each([
    [new ApiError(400, 'anything'), true],
    [new ApiError(500, '10.1.2.300: invalid IP address'), true],
    [new ApiError(500, 'Internal error'), false],
    [new ApiError(404, 'invalid IP address'), false],
    [new Error('Network Error'), false],
  ])('%s counts: %s', (failure, counts) => {
    expect(isInvalidAddressFailure(failure)).toBe(counts);
  });
});

describe('ping list entry', () => {
  it('keeps only the characters of an address, so a zone suffix cannot be typed', () => {
    expect(pingEntryText('fe80::1%eth0')).toBe('fe80::1e0');
    expect(pingEntryText(' 10.1.2.x1 ')).toBe('10.1.2.1');
  });

  it.each([
    ['', ['10.1.2.1'], 'NotEntered'],
    ['10.1.2', ['10.1.2.1'], 'IP_NotIpAddress'],
    ['10.1.2.1', ['10.1.2.1'], 'IP_AlreadyExistIpAddress'],
    ['fd00:1:2::1', ['10.1.2.1'], undefined],
    ['10.1.2.254', [], undefined],
  ])('%j added to %j gives %s', (entry, list, key) => {
    expect(pingEntryError(entry, list)?.id).toBe(key);
  });
});

const entry = (templateTag: string, fields: Partial<IpExtendEntry>): IpExtendEntry => ({
  arkId: IP_ID, templateTag, errors: {}, targetTag: templateTag, ipaddr: '', realip: false, netmask: '', device: '', ...fields,
});

describe('extend', () => {
  it('finds the same real interface and the same virtual address among the hierarchy', () => {
    const entries: Record<string, KitExtendFormValue> = {
      a: entry('a', { realip: true, device: 'eth0' }),
      b: entry('b', { realip: true, device: 'eth0' }),
      c: entry('c', { realip: true, device: 'eth1' }),
      d: entry('d', { ipaddr: '10.1.2.80', netmask: '255.255.255.0', device: 'eth0' }),
      e: entry('e', { ipaddr: '10.1.2.80', netmask: '255.255.255.0', device: 'eth0' }),
      f: { arkId: { arkApp: 'gen', arkType: 'app' }, templateTag: 'f', errors: {}, targetTag: 'f', ipaddr: '10.1.2.80' },
    };
    const [errors, groups] = crossValidateIp(['a', 'b', 'c', 'd', 'e', 'f'], entries);
    expect(errors).toEqual({
      a: { device: [{ id: 'DuplicateValues' }] }, b: { device: [{ id: 'DuplicateValues' }] },
      d: { ipaddr: [{ id: 'DuplicateValues' }] }, e: { ipaddr: [{ id: 'DuplicateValues' }] },
    });
    expect(groups).toEqual([{ a: 'device', b: 'device' }, { d: 'ipaddr', e: 'ipaddr' }]);
  });

  it('a real-IP entry and a virtual one never conflict', () => {
    const [errors, groups] = crossValidateIp(['a', 'b'], {
      a: entry('a', { realip: true, device: 'eth0' }), b: entry('b', { ipaddr: '10.1.2.80', device: 'eth0' }),
    });
    expect(errors).toEqual({});
    expect(groups).toEqual([]);
  });

  it.each([
    [{ targetTag: '' }, { targetTag: 'ValueIsRequired', ipaddr: 'ValueIsRequired' }],
    [{ targetTag: 'ip', realip: true }, {}],
    [{ targetTag: 'ip', ipaddr: '10.1.2.80' }, { netmask: 'ValueIsRequired' }],
    [{ targetTag: 'ip', ipaddr: '10.1.2.80', netmask: '24' }, { netmask: 'InvalidFormatError' }],
  ])('rules of %j', (fields, expected) => {
    const errors = extendEntryErrors(entry('t', fields));
    expect(Object.fromEntries(Object.entries(errors).map(([field, list]) => [field, list[0].id]))).toEqual(expected);
  });

  it('sends the marker for a real IP and no netmask', () => {
    expect(extendRequestBody('ip-real', entry('ip-real', { realip: true, device: 'eth1', netmask: '255.255.255.0' })))
      .toEqual({ template_tag: 'ip-real', tag: 'ip-real', ipaddr: '0.0.0.0', device: 'eth1' });
    expect(extendRequestBody('ip-v', entry('ip-v', { targetTag: 'ip-v2', ipaddr: '10.1.2.80', netmask: '255.255.255.0', device: 'eth0' })))
      .toEqual({ template_tag: 'ip-v', tag: 'ip-v2', ipaddr: '10.1.2.80', netmask: '255.255.255.0', device: 'eth0' });
  });
});
