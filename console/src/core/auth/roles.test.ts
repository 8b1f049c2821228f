import { effectiveRole, roleLevel, roleName } from './roles';

describe('effective role', () => {
  it.each([
    ['guest on one server, admin on the others', [1, 3, 1], 3],
    ['operator and admin', [2, 1], 2],
    ['admin everywhere', [1, 1], 1],
    ['guest before a larger unknown value', [3, 2], 3],
    ['unknown levels ignored', [undefined, 2], 2],
    ['none known', [undefined], undefined],
    ['no servers', [], undefined],
  ])('%s', (_name, levels, expected) => {
    expect(effectiveRole(levels)).toBe(expected);
  });

  it('maps role names and levels both ways', () => {
    expect([roleLevel('qvadmin'), roleLevel('qvoper'), roleLevel('qvguest'), roleLevel('root')]).toEqual([1, 2, 3, undefined]);
    expect([roleName(1), roleName(2), roleName(3), roleName(undefined)]).toEqual(['qvadmin', 'qvoper', 'qvguest', undefined]);
  });
});
