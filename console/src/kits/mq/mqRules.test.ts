import { describe, expect, it } from 'vitest';
import {
  MQ_IP_NONE, chooseChannel, keepOrFirst, manageListenerEditable, mqCreateFields, mqEditRequests, mqEditValid,
} from './mqRules';

describe('MQ choice lists', () => {
  it.each([
    ['keeps an offered channel', 'APP.SVRCONN', ['X', 'APP.SVRCONN', 'SYSTEM.DEF.SVRCONN'], 'APP.SVRCONN'],
    ['prefers the system default over the first', '', ['APP.SVRCONN', 'SYSTEM.DEF.SVRCONN'], 'SYSTEM.DEF.SVRCONN'],
    ['a channel no longer offered gives way to the default', 'GONE', ['A', 'SYSTEM.DEF.SVRCONN'], 'SYSTEM.DEF.SVRCONN'],
    ['takes the first without the default', '', ['A', 'B'], 'A'],
    ['is empty without choices', 'A', [], ''],
  ])('%s', (_name, current, choices, expected) => {
    expect(chooseChannel(current, choices)).toBe(expected);
  });

  it('keeps an offered IP resource, else the first', () => {
    expect(keepOrFirst('ip-2', ['ip-1', 'ip-2'])).toBe('ip-2');
    expect(keepOrFirst('ip-9', ['ip-1', 'ip-2'])).toBe('ip-1');
  });

  it('never sends the none marker', () => {
    const form = { queue_manager: 'QM1', channel: 'C', protect_listener: 'Yes', tag: 'mq', switchback: 'INTELLIGENT' };
    expect(mqCreateFields({ ...form, ip_resource: MQ_IP_NONE })).not.toHaveProperty('ip_resource');
    expect(mqCreateFields({ ...form, ip_resource: 'ip-1' })).toMatchObject({ ip_resource: 'ip-1' });
  });
});

describe('MQ edit', () => {
  const original = {
    switchback: 'INTELLIGENT', protect_listener: 'Yes', test_queue: '', log_level: '3', immediate_stop_timeout: '30',
    preemptive_stop_timeout: '60', channel: 'A', cmd_server_protection_level: 'Full',
  };

  it.each([
    ['nothing changed', {}, false],
    ['an emptied time-out', { immediate_stop_timeout: '' }, false],
    ['a new test queue', { test_queue: 'Q' }, true],
    ['an empty test queue alone is no change', { test_queue: '' }, false],
    ['a new logging level', { log_level: '7' }, true],
  ])('%s: valid %s', (_name, change, valid) => {
    expect(mqEditValid({ ...original, ...change }, original)).toBe(valid);
  });

  it('sends one update per changed input', () => {
    const updates = mqEditRequests('node1', 'mq-QM1', { ...original, log_level: '8', channel: 'B' }, original);
    expect(updates).toEqual([
      { server: 'node1', tag: 'mq-QM1', property_name: 'log_level', requestBody: { log_level: '8' } },
      { server: 'node1', tag: 'mq-QM1', property_name: 'channel', requestBody: { channel: 'B' } },
    ]);
  });

  it.each([
    ['ISP', 'No', true],
    ['ISU', 'Yes', true],
    ['ISU', 'No', false],
    ['OSU', 'Yes', false],
  ])('manage listener in %s with %s at opening: editable %s', (state, opened, editable) => {
    expect(manageListenerEditable(state, opened)).toBe(editable);
  });
});
