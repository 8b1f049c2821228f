import type { StatusRecord } from '../../core/api/types';
import { resource } from '../test/clusterFixture';
import {
  childrenFirst, equivalentOn, extendableResources, hierarchyComponent, hierarchyRoots, hierarchyWasExtended,
  orderHierarchyTags, tagsFromTrailer, targetCandidates,
} from './extendLookups';

type Brief = Parameters<typeof resource>[1];

/** Servers n1..n4 as each reports itself; n4 reports itself dead. */
function cluster(resources: Record<string, Brief[]>): Record<string, StatusRecord> {
  const names = ['n1', 'n2', 'n3', 'n4'];
  return Object.fromEntries(names.map((name) => [name, {
    systems: names.map((n) => ({ name: n, state: name === 'n4' && n === 'n4' ? 'DEAD' : 'ALIVE' })),
    resources: (resources[name] ?? []).map((brief) => resource(name, brief)),
  }]));
}

const servers = ['n1', 'n2', 'n3', 'n4'];

// app over fs and ip; fs over disk; app already on n2. A second root "rep" shares disk.
const picture = cluster({
  n1: [
    { tag: 'app', state: 'ISP', children: ['fs', 'ip'], eq: { n2: 'app-2' } },
    { tag: 'fs', state: 'ISP', parents: ['app', 'rep'], children: ['disk'] },
    { tag: 'ip', state: 'ISP', parents: ['app'], eq: { n2: 'ip-2' } },
    { tag: 'disk', state: 'ISP', parents: ['fs'] },
    { tag: 'rep', state: 'ISP', children: ['fs'] },
    { tag: 'idle', state: 'OSU' },
  ],
  n2: [{ tag: 'app-2', state: 'OSU', eq: { n1: 'app' } }, { tag: 'ip-2', state: 'OSU', eq: { n1: 'ip' } }],
});

describe('extend lookups', () => {
  it('offers live servers other than the template that do not hold the resource yet', () => {
    expect(targetCandidates(picture, servers, 'n1', 'app')).toEqual(['n3']);
    expect(targetCandidates(picture, servers, 'n1', 'fs')).toEqual(['n2', 'n3']);
    expect(targetCandidates(picture, servers, 'n1', 'missing')).toEqual([]);
  });

  it('lists resources in service that have somewhere to go', () => {
    expect(extendableResources(picture, servers, 'n1')).toEqual(['app', 'fs', 'ip', 'disk', 'rep']);
    expect(extendableResources(picture, servers, 'n2')).toEqual([]);
  });

  it('walks the hierarchy depth first, parents before children', () => {
    expect(hierarchyComponent(picture, 'n1', 'fs')).toEqual(['fs', 'app', 'ip', 'rep', 'disk']);
    expect(hierarchyComponent(picture, 'n1', 'idle')).toEqual(['idle']);
    expect(hierarchyRoots(picture, 'n1', 'disk')).toEqual(['app', 'rep']);
    expect(hierarchyWasExtended(picture, 'n1', 'disk')).toBe(true);
    expect(hierarchyWasExtended(picture, 'n1', 'idle')).toBe(false);
  });

  it('finds the equivalent on another server', () => {
    expect(equivalentOn(picture, 'n1', 'ip', 'n2')).toBe('ip-2');
    expect(equivalentOn(picture, 'n1', 'fs', 'n2')).toBeUndefined();
    expect(equivalentOn(picture, 'n1', 'fs', 'n1')).toBe('fs');
  });

  it('orders the tags pre-extend named by the hierarchy, unknown tags first', () => {
    expect(orderHierarchyTags(picture, 'n1', 'app', 'n2', ['disk', 'other', 'fs', 'rep'])).toEqual(['other', 'fs', 'rep', 'disk']);
  });

  it('puts every tag after all of its children', () => {
    expect(childrenFirst(picture, 'n1', ['app', 'fs', 'rep', 'disk'])).toEqual(['disk', 'fs', 'app', 'rep']);
    expect(childrenFirst(picture, 'n1', ['fs', 'disk'])).toEqual(['disk', 'fs']);
  });

  it.each([
    ['no end marker', 'working\nQvapi-Resources-To-Extend: a b\n', []],
    ['blanks', 'x\n##END#QV#STREAM##\nQvapi-Status-Code: 0\nQvapi-Resources-To-Extend:  a  b   c \n', ['a', 'b', 'c']],
    ['commas', 'x\n##END#QV#STREAM##\nQvapi-Resources-To-Extend: a, b,c\r\n', ['a', 'b,c']],
    ['first line only', '##END#QV#STREAM##\nQvapi-Resources-To-Extend: a\nQvapi-Resources-To-Extend: b\n', ['a']],
    ['the last part only', 'Qvapi-Resources-To-Extend: early\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n', []],
    ['empty list', '##END#QV#STREAM##\nQvapi-Resources-To-Extend:   \n', []],
  ])('reads the trailer tags (%s)', (_case, output, tags) => {
    expect(tagsFromTrailer(output)).toEqual(tags);
  });
});
