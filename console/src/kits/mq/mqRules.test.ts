import { describe, expect, it } from 'vitest';
import { manageListenerEditable, mqEditRequests, mqEditValid } from './mqRules';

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
