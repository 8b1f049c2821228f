import { describe, expect, it } from 'vitest';
import {
  JP1_BASE, jp1EditRequests, jp1EditValid, jp1InputsFrom, listToLoad, timingError, timingInput,
} from './jp1ajsRules';

describe('JP1/AJS create', () => {
  it.each([
    ['JP1/Base loads the logical hosts', '', JP1_BASE, 'logical_host'],
    ['a first other component loads the base resources', '', 'JP1/AJS3 - Manager', 'jp1_base_resource'],
    ['leaving JP1/Base loads the base resources', JP1_BASE, 'JP1/AJS3 - Agent', 'jp1_base_resource'],
    ['one other component to another keeps the list', 'JP1/AJS3 - Manager', 'JP1/AJS3 - Agent', undefined],
  ])('%s', (_name, previous, next, expected) => {
    expect(listToLoad(previous, next)).toBe(expected);
  });
});

describe('JP1/AJS timing values', () => {
  it.each([
    ['digits only', '1a2', 3600, '12'],
    ['at most as many digits as the maximum', '12345', 600, '123'],
    ['no leading zeros', '007', 3600, '7'],
    ['a lone zero stays', '0', 60, '0'],
    ['nothing typed', '', 60, ''],
  ])('%s', (_name, typed, max, expected) => {
    expect(timingInput(typed, max)).toBe(expected);
  });

  it('shows the range rule outside the limits', () => {
    expect(timingError('0', 1, 60)).toEqual({ id: 'InvalidValue', values: { min: 1, max: 60 } });
    expect(timingError('61', 1, 60)).toBeDefined();
    expect(timingError('60', 1, 60)).toBeUndefined();
  });

  const record = {
    retry_interval: { value: 5, min: 1, max: 60, default: 5 },
    restore_timeout: { value: 600, min: 60, max: 3600, default: 600 },
  };

  it('starts from the resource, with the limits as constraints', () => {
    const { inputs, constraints } = jp1InputsFrom('INTELLIGENT', record);
    expect(inputs).toEqual({ switchback: 'INTELLIGENT', retry_interval: '5', restore_timeout: '600' });
    expect(constraints.retry_interval).toEqual({ min: 1, max: 60 });
  });

  it('is valid when something changed and every value lies in its range', () => {
    const { inputs, constraints } = jp1InputsFrom('INTELLIGENT', record);
    expect(jp1EditValid(inputs, inputs, constraints)).toBe(false);
    expect(jp1EditValid({ ...inputs, retry_interval: '30' }, inputs, constraints)).toBe(true);
    expect(jp1EditValid({ ...inputs, retry_interval: '61' }, inputs, constraints)).toBe(false);
    expect(jp1EditValid({ ...inputs, retry_interval: '' }, inputs, constraints)).toBe(false);
    expect(jp1EditRequests('node3', 'jp1', { ...inputs, restore_timeout: '900' }, inputs)).toEqual([
      { server: 'node3', tag: 'jp1', property_name: 'restore_timeout', requestBody: { restore_timeout: '900' } },
    ]);
  });
});
