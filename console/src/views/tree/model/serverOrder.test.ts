import { describe, expect, it } from 'vitest';
import { reorderServers } from './serverOrder';

describe('server order after a drop', () => {
  it.each([
    [[], ['a', 'b', 'c'], 'a', 'c', ['b', 'c', 'a']],
    [[], ['a', 'b', 'c'], 'c', 'a', ['c', 'a', 'b']],
    [[], ['a', 'b', 'c'], 'b', 'b', ['a', 'b', 'c']],
    [['c', 'b', 'a'], ['a', 'b', 'c'], 'a', 'b', ['c', 'a', 'b']],
    [[], ['a', 'b'], 'x', 'a', ['a', 'b']],
  ])('saved %j, shown %j: %s onto %s gives %j', (saved, shown, dragged, target, expected) => {
    expect(reorderServers(saved, shown, dragged, target)).toEqual(expected);
  });
});
