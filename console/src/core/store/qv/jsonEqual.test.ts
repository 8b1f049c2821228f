import { jsonEqual } from './jsonEqual';

describe('jsonEqual', () => {
  it.each([
    ['equal primitives', 'ISP', 'ISP', true],
    ['different primitives', 'ISP', 'OSU', false],
    ['number and its text', 1, '1', false],
    ['null and an object', null, {}, false],
    ['null and null', null, null, true],
    ['nested equal records', { a: [1, { b: 'x' }], c: null }, { c: null, a: [1, { b: 'x' }] }, true],
    ['a nested difference', { a: [1, { b: 'x' }] }, { a: [1, { b: 'y' }] }, false],
    ['arrays in another order', [1, 2], [2, 1], false],
    ['arrays of other lengths', [1, 2], [1, 2, 3], false],
    ['an array and a record with its indexes', [1], { 0: 1 }, false],
    ['a key present but undefined against a missing key', { a: undefined }, { b: undefined }, false],
    ['an extra key', { a: 1 }, { a: 1, b: 2 }, false],
  ])('%s', (_case, a, b, expected) => {
    expect(jsonEqual(a, b)).toBe(expected);
    expect(jsonEqual(b, a)).toBe(expected);
  });
});
