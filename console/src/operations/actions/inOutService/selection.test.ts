import { twoServerCluster } from '../../test/clusterFixture';
import {
  equivalentOn, equivalentsOf, globalEntryChoices, hierarchyRoots, multipleRootGroups, offeredTags, selectionOnServer,
} from './selection';

const allStatus = () => twoServerCluster().getState().qv.allStatus;

describe('In Service / Out of Service choices', () => {
  it.each([
    ['n1', 'InService', ['rep-a', 'rep-b', 'fs-shared']],
    ['n1', 'OutOfService', ['app-web', 'fs-web', 'ip-web']],
    ['n2', 'InService', ['app-web', 'fs-web', 'ip-web-2']],
    ['n2', 'OutOfService', []],
    ['n9', 'InService', []],
  ] as const)('offers on %s for %s', (server, actionType, expected) => {
    expect(offeredTags(allStatus(), server, actionType)).toEqual(expected);
  });

  it('finds equivalents through either side of the pairing', () => {
    const status = allStatus();
    expect(equivalentsOf(status, 'ip-web')).toEqual({ n1: 'ip-web', n2: 'ip-web-2' });
    expect(equivalentOn(status, 'n1', 'ip-web', 'n2')).toBe('ip-web-2');
    expect(equivalentOn(status, 'n2', 'ip-web-2', 'n1')).toBe('ip-web');
    expect(equivalentOn(status, 'n1', 'rep-a', 'n2')).toBeUndefined();
  });

  it.each([
    ['InService', [{ server: 'n2', tag: 'app-web' }]],
    ['OutOfService', [{ server: 'n1', tag: 'app-web' }]],
  ] as const)('offers from a hierarchy row for %s the servers where its equivalent fits', (actionType, expected) => {
    expect(globalEntryChoices(allStatus(), ['n1', 'n2'], 'app-web', actionType)).toEqual(expected);
  });

  it.each([
    ['roots map to roots', ['app-web'], ['app-web']],
    ['a child empties the selection', ['app-web', 'fs-web'], []],
    ['a tag without equivalent empties it', ['rep-a'], []],
  ])('carries a selection to another server: %s', (_name, tags, expected) => {
    expect(selectionOnServer(allStatus(), 'n1', tags, 'n2')).toEqual(expected);
  });

  it('lists the roots of a hierarchy, sorted, from any member', () => {
    const resources = allStatus().n1.resources;
    expect(hierarchyRoots(resources, 'fs-shared')).toEqual(['rep-a', 'rep-b']);
    expect(hierarchyRoots(resources, 'ip-web')).toEqual(['app-web']);
  });

  it('warns once per hierarchy with several roots', () => {
    const resources = allStatus().n1.resources;
    expect(multipleRootGroups(resources, ['rep-b', 'fs-shared', 'app-web'])).toEqual([['rep-a', 'rep-b']]);
    expect(multipleRootGroups(resources, ['app-web'])).toEqual([]);
  });
});
