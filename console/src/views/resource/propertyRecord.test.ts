import { describe, expect, it } from 'vitest';
import {
  chooseShownTag, equivalencyRows, generalValues, relationsOf, rootResources, statusOf, type ResourcePropertyRecord,
} from './propertyRecord';

const equivalency = (remote: string, remoteTag: string, remotePriority: unknown, localPriority: unknown = 1) => ({
  local_sys: 'node1', local_tag: 'app-web', local_priority: localPriority as number,
  remote_sys: remote, remote_tag: remoteTag, remote_priority: remotePriority as number,
});

const record = (extra: Partial<ResourcePropertyRecord> = {}): ResourcePropertyRecord => ({ tag: 'app-web', ...extra });

describe('general values', () => {
  it('shows the record\'s texts and names the switchback type', () => {
    expect(generalValues(record({ id: 'web', reason: 'USER', application: 'gen', resource: 'app', switchback: 'AUTOMATIC' }))).toEqual({
      id: { text: 'web' }, reason: { text: 'USER' }, appType: { text: 'gen' }, resType: { text: 'app' },
      switchback: { key: 'SwitchBackOnAutomatic' },
    });
    expect(generalValues(record({ switchback: 'INTELLIGENT' })).switchback).toEqual({ key: 'SwitchBackOffIntelligent' });
  });

  it('falls back to Unknown, and to "-" for the reason', () => {
    expect(generalValues(record({ id: '', switchback: 'SOMETIMES' }))).toEqual({
      id: { key: 'Unknown' }, reason: { text: '-' }, appType: { key: 'Unknown' }, resType: { key: 'Unknown' },
      switchback: { key: 'Unknown' },
    });
  });

  it('takes the kit state from the kit properties when there is one', () => {
    expect(statusOf(record({ state: 'ISP', kit_properties: { kit_state: 'InSync' } }))).toEqual({ state: 'ISP', kitState: 'InSync' });
    expect(statusOf(record({ state: 'OSU', kit_properties: {} }))).toEqual({ state: 'OSU', kitState: undefined });
  });
});

describe('equivalency rows', () => {
  it('puts the local server first and sorts every row by priority', () => {
    const rows = equivalencyRows(record({ equivalencies: [equivalency('node3', 'app-web-3', 20, 10), equivalency('node2', 'app-web', 1, 10)] }));
    expect(rows).toEqual([
      { server: 'node2', priority: 1, tag: 'app-web' },
      { server: 'node1', priority: 10, tag: 'app-web' },
      { server: 'node3', priority: 20, tag: 'app-web-3' },
    ]);
  });

  it('turns priorities into numbers and gives no rows without equivalencies', () => {
    expect(equivalencyRows(record({ equivalencies: [equivalency('node2', 'x', '5', '12')] })).map((r) => r.priority)).toEqual([5, 12]);
    expect(equivalencyRows(record({ equivalencies: [] }))).toEqual([]);
    expect(equivalencyRows(record())).toEqual([]);
    expect(equivalencyRows(undefined)).toEqual([]);
  });
});

describe('relations', () => {
  const hierarchies = [
    { roots: ['app-web'], resources: ['app-web', 'fs-web', 'ip'] },
    { roots: ['app-reports', 'app-batch'], resources: ['app-reports', 'app-batch', 'fs-shared'] },
    { roots: ['other'], resources: ['other'] },
  ];

  it('joins the roots of every hierarchy holding the tag', () => {
    expect(rootResources(hierarchies, 'fs-shared')).toEqual(['app-reports', 'app-batch']);
    expect(rootResources(hierarchies, 'missing')).toEqual([]);
    expect(rootResources(undefined, 'fs-web')).toEqual([]);
    expect(rootResources([{ roots: ['x'] }, null], 'x')).toEqual([]);
  });

  it('takes parents and children from the dependencies, empty when absent', () => {
    expect(relationsOf(record({ tag: 'fs-web', dependencies: { parents: ['app-web'], children: ['datarep'] } }), hierarchies))
      .toEqual({ roots: ['app-web'], parents: ['app-web'], children: ['datarep'] });
    expect(relationsOf(record({ tag: 'lonely' }), hierarchies)).toEqual({ roots: [], parents: [], children: [] });
  });
});

describe('the tag shown on the selected server', () => {
  const shownOnNode1 = { server: 'node1', tag: 'apache-www' };
  const apache = record({ tag: 'apache-www', equivalencies: [equivalency('node3', 'apache-www-dr', 10)] });

  it.each([
    ['the equivalent on the newly selected server', ['a', 'apache-www-dr', 'apache-www'], 'node3', 'apache-www-dr'],
    ['the shown tag when the server has no equivalent', ['a', 'apache-www'], 'node2', 'apache-www'],
    ['the requested tag when the shown one is gone', ['a', 'wanted'], 'node2', 'wanted'],
    ['the first tag otherwise', ['a', 'b'], 'node2', 'a'],
    ['nothing on a server without tags', [], 'node2', ''],
  ])('%s', (_what, tags, selected, expected) => {
    expect(chooseShownTag(tags, selected, shownOnNode1, 'wanted', apache)).toBe(expected);
  });

  it('ignores an equivalent the server does not list, and the record while the server stays', () => {
    expect(chooseShownTag(['apache-www'], 'node3', shownOnNode1, '', apache)).toBe('apache-www');
    expect(chooseShownTag(['apache-www', 'apache-www-dr'], 'node1', shownOnNode1, '', apache)).toBe('apache-www');
    expect(chooseShownTag(undefined, 'node1', shownOnNode1, '', apache)).toBe('');
  });
});
