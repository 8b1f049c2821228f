import { clusterStore } from '../test/clusterFixture';
import {
  deletableChoices, deleteServers, findGroup, groupOnServer, rootTags, unextendChoices, unextendServers,
} from './choices';

/** n1: app (in service, extended), the two-root group rep-b,rep-a over an extended shared child,
 *  a local-only root; n2 holds the standby side, rep-a under another tag. */
const allStatus = () => clusterStore({
  n1: [
    { tag: 'app', state: 'ISP', children: ['fs'], eq: { n2: 'app' } },
    { tag: 'fs', state: 'ISP', parents: ['app'], eq: { n2: 'fs' } },
    { tag: 'rep-b', state: 'OSU', children: ['shared'], eq: { n2: 'rep-b' } },
    { tag: 'rep-a', state: 'OSF', children: ['shared'], eq: { n2: 'rep-a-2' } },
    { tag: 'shared', state: 'OSU', parents: ['rep-a', 'rep-b'], eq: { n2: 'shared' } },
    { tag: 'local', state: 'OSU' },
  ],
  n2: [
    { tag: 'app', state: 'OSU', children: ['fs'], eq: { n1: 'app' } },
    { tag: 'fs', state: 'OSU', parents: ['app'], eq: { n1: 'fs' } },
    { tag: 'rep-a-2', state: 'OSU', children: ['shared'], eq: { n1: 'rep-a' } },
    { tag: 'rep-b', state: 'OSU', children: ['shared'], eq: { n1: 'rep-b' } },
    { tag: 'shared', state: 'OSU', parents: ['rep-a-2', 'rep-b'], eq: { n1: 'shared' } },
  ],
}).getState().qv.allStatus;

describe('Unextend choices', () => {
  it.each([
    // app is in service on n1, so only n2 offers it; local has no equivalency and is never offered.
    ['n1', ['rep-a,rep-b']],
    ['n2', ['app', 'rep-a-2,rep-b']],
    ['n9', []],
  ])('offers on %s the root groups none of whose roots is in service', (server, expected) => {
    expect(unextendChoices(allStatus()[server])).toEqual(expected);
  });

  it.each([
    ['a root of a one-root group', 'n2', 'app', { selection: 'app', multipleRoots: false }],
    ['a child of a one-root group', 'n2', 'fs', { selection: 'app', multipleRoots: false }],
    ['the shared child of a two-root group', 'n1', 'shared', { selection: 'rep-a,rep-b', multipleRoots: true }],
    ['a root of a two-root group', 'n1', 'rep-b', { selection: 'rep-a,rep-b', multipleRoots: true }],
    ['a hierarchy in service there', 'n1', 'fs', { selection: '', multipleRoots: false }],
    ['a root without equivalency', 'n1', 'local', { selection: '', multipleRoots: false }],
  ])('finds the group of %s', (_name, server, tag, expected) => {
    expect(findGroup(allStatus()[server], tag)).toEqual(expected);
  });

  it('offers from a hierarchy row the servers where a group holds the equivalent', () => {
    expect(unextendServers(allStatus(), ['n1', 'n2'], 'app')).toEqual([{ server: 'n2', selection: 'app', multipleRoots: false }]);
    expect(unextendServers(allStatus(), ['n1', 'n2'], 'rep-a').map((found) => [found.server, found.selection]))
      .toEqual([['n1', 'rep-a,rep-b'], ['n2', 'rep-a-2,rep-b']]);
  });

  it.each([
    ['maps each tag to its equivalent and sorts again', 'n1', 'rep-a,rep-b', 'n2', 'rep-a-2,rep-b'],
    ['drops a group the other server does not offer', 'n2', 'app', 'n1', ''],
    ['drops a group with a tag missing there', 'n1', 'local', 'n2', ''],
    ['keeps nothing from nothing', 'n1', '', 'n2', ''],
  ])('carries a group to another server: %s', (_name, from, text, to, expected) => {
    expect(groupOnServer(allStatus(), from, text, to)).toEqual(expected);
  });
});

describe('Delete Resource choices', () => {
  it('offers every root of the server unless a narrower list is set', () => {
    const n1 = allStatus().n1;
    expect(rootTags(n1)).toEqual(['app', 'rep-b', 'rep-a', 'local']);
    expect(deletableChoices(n1, [])).toEqual(['app', 'rep-b', 'rep-a', 'local']);
    expect(deletableChoices(n1, ['rep-a', 'rep-b'])).toEqual(['rep-a', 'rep-b']);
  });

  it('offers from a hierarchy row every server holding the resource, with the roots of its hierarchy there', () => {
    expect(deleteServers(allStatus(), ['n1', 'n2'], 'shared')).toEqual([
      { server: 'n1', roots: ['rep-a', 'rep-b'] },
      { server: 'n2', roots: ['rep-a-2', 'rep-b'] },
    ]);
    expect(deleteServers(allStatus(), ['n1', 'n2'], 'local')).toEqual([{ server: 'n1', roots: ['local'] }]);
  });
});
