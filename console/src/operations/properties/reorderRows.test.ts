import { describe, expect, it } from 'vitest';
import { isExecutable, prioritiesBody, rowErrors, typedPriority, type PriorityRow } from './reorderRows';

const rows = (...priorities: number[]): PriorityRow[] =>
  priorities.map((priority, i) => ({ server: `node${i + 1}`, priority, tag: 'app-web' }));

describe('reorder priorities form', () => {
  it.each([
    ['12a', 12], ['a1b2', 12], ['', 0], ['abc', 0], ['007', 7], ['1000', 1000],
  ])('typing "%s" stores %d', (typed, stored) => {
    expect(typedPriority(typed)).toBe(stored);
  });

  it.each([
    ['0 is out of range', rows(0, 2), ['ReorderPropertiesPropertyValidationMessage', undefined]],
    ['1000 is out of range', rows(1, 1000), [undefined, 'ReorderPropertiesPropertyValidationMessage']],
    ['1 and 999 are the bounds', rows(1, 999), [undefined, undefined]],
    ['two rows with 5 both conflict', rows(5, 5, 7), ['ReorderPropertiesPropertiesConflictMessage', 'ReorderPropertiesPropertiesConflictMessage', undefined]],
    ['an invalid value shows its own message, not the conflict', rows(0, 0), ['ReorderPropertiesPropertyValidationMessage', 'ReorderPropertiesPropertyValidationMessage']],
  ])('%s', (_what, given, expected) => {
    expect(rowErrors(given)).toEqual(expected);
  });

  it('is executable only when something changed and every row is valid and distinct', () => {
    const original = rows(1, 10, 20);
    expect(isExecutable(original, original)).toBe(false);
    expect(isExecutable(rows(1, 10, 20), original)).toBe(false);
    expect(isExecutable(rows(20, 10, 1), original)).toBe(true);
    expect(isExecutable(rows(20, 20, 1), original)).toBe(false);
    expect(isExecutable(rows(0, 10, 20), original)).toBe(false);
    expect(isExecutable([], [])).toBe(false);
  });

  it('sends each server with its priority', () => {
    expect(prioritiesBody(rows(3, 1))).toEqual({ priorities: { node1: 3, node2: 1 } });
  });
});
