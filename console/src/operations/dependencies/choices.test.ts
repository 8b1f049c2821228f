import type { ResourceRecord, StatusRecord } from '../../core/api/types';
import { buildForm, changeParent, changeServer, childChoices, parentChoices } from './choices';

interface Paired {
  tag: string;
  /** Tag on n2 when it differs. */
  tag2?: string;
  states: [string, string];
  priorities?: [number, number];
  parents?: string[];
  children?: string[];
}

function record(tag: string, state: string, parents: string[], children: string[], eq: ResourceRecord['equivalencies']): ResourceRecord {
  return { tag, state, application: 'gen', resource: 'app', dependencies: { parents, children }, equivalencies: eq };
}

/** Resources on n1 and n2 with their priorities; `single` ones exist on n1 only. */
function cluster(paired: Paired[], single: { tag: string; state: string }[] = []): Record<string, StatusRecord> {
  const n1: ResourceRecord[] = [];
  const n2: ResourceRecord[] = [];
  const on2 = (tag: string) => paired.find((p) => p.tag === tag)?.tag2 ?? tag;
  for (const { tag, tag2 = tag, states, priorities = [1, 2], parents = [], children = [] } of paired) {
    const [p1, p2] = priorities;
    n1.push(record(tag, states[0], parents, children,
      [{ local_sys: 'n1', local_tag: tag, remote_sys: 'n2', remote_tag: tag2, local_priority: p1, remote_priority: p2 }]));
    n2.push(record(tag2, states[1], parents.map(on2), children.map(on2),
      [{ local_sys: 'n2', local_tag: tag2, remote_sys: 'n1', remote_tag: tag, local_priority: p2, remote_priority: p1 }]));
  }
  for (const { tag, state } of single) n1.push(record(tag, state, [], [], []));
  const systems = [{ name: 'n1', state: 'ALIVE' }, { name: 'n2', state: 'ALIVE' }];
  return { n1: { systems, resources: n1 }, n2: { systems, resources: n2 } };
}

/** web -> fs in service on n1; candidates around them in every state and order that matters. */
const allStatus = cluster([
  { tag: 'web', states: ['ISP', 'OSU'], children: ['fs'] },
  { tag: 'fs', states: ['ISP', 'OSU'], parents: ['web'] },
  { tag: 'ip', tag2: 'ip-2', states: ['ISP', 'OSU'] },
  { tag: 'db', states: ['ISP', 'OSU'] },
  { tag: 'rev', states: ['ISP', 'OSU'], priorities: [2, 1] },
  { tag: 'down', states: ['OSU', 'OSU'] },
  { tag: 'idle', states: ['OSU', 'OSF'] },
  { tag: 'odd', states: ['ILLSTATE', 'OSU'] },
], [{ tag: 'solo', state: 'ISP' }, { tag: 'solo2', state: 'ISP' }]);

describe('dependency choices', () => {
  it.each([
    // Never the parent, its current children or its ancestors; only the same servers in the same
    // order; in service wherever the parent is; never an unknown or illegal state.
    ['web', ['ip', 'db']],
    ['fs', ['ip', 'db']],
    ['idle', ['web', 'fs', 'ip', 'db', 'down']],
    ['odd', []],
    ['solo', ['solo2']],
    ['ghost', []],
    ['', []],
  ])('offers as children of %s on n1: %j', (parent, expected) => {
    expect(childChoices('create', allStatus, 'n1', parent)).toEqual(expected);
  });

  it('offers the tags of a server as parents for create, and those with children for delete', () => {
    expect(parentChoices('create', allStatus, 'n2')).toEqual(['web', 'fs', 'ip-2', 'db', 'rev', 'down', 'idle', 'odd']);
    expect(parentChoices('delete', allStatus, 'n1')).toEqual(['web']);
    expect(childChoices('delete', allStatus, 'n1', 'web')).toEqual(['fs']);
    expect(childChoices('delete', allStatus, 'n1', 'ip')).toEqual([]);
  });

  const value = (form: ReturnType<typeof buildForm>) => [form.formValue, form.choices.childResourceTags];

  it.each([
    ['create from a cell', 'create', ['n1', 'n2'], { server: 'n1', parent: 'web' }, { server: 'n1', parent: 'web', child: '' }, ['ip', 'db']],
    ['create keeping a child', 'create', ['n1', 'n2'], { server: 'n1', parent: 'web', child: 'db' }, { server: 'n1', parent: 'web', child: 'db' }, ['ip', 'db']],
    ['delete from a cell without children', 'delete', ['n1', 'n2'], { server: 'n1', parent: 'ip' }, { server: 'n1', parent: '', child: '' }, []],
    ['delete from a cell with children', 'delete', ['n1', 'n2'], { server: 'n1', parent: 'web' }, { server: 'n1', parent: 'web', child: '' }, ['fs']],
    ['create from a row: the first server with children to offer', 'create', ['n2', 'n1'], { parent: 'solo' }, { server: 'n1', parent: 'solo', child: '' }, ['solo2']],
    ['create from a row: the equivalent there', 'create', ['n2', 'n1'], { parent: 'ip' }, { server: 'n2', parent: 'ip-2', child: '' }, ['web', 'fs', 'db']],
    ['create from a row without valid children', 'create', ['n2', 'n1'], { parent: 'odd' }, { server: 'n2', parent: 'odd', child: '' }, []],
    ['delete from a row without children', 'delete', ['n2', 'n1'], { parent: 'db' }, { server: 'n2', parent: '', child: '' }, []],
    ['the operations menu', 'create', ['n2', 'n1'], {}, { server: 'n2', parent: '', child: '' }, []],
  ] as const)('builds the form: %s', (_name, mode, servers, initial, expected, children) => {
    const form = buildForm(mode, allStatus, [...servers], initial);
    expect(value(form)).toEqual([
      { server: expected.server, parentResourceTag: expected.parent, childResourceTag: expected.child }, children,
    ]);
  });

  it('carries the last picks to another server where their equivalents are offered', () => {
    const form = changeServer('create', allStatus, 'n2', { server: 'n1', tag: 'web' }, { server: 'n1', tag: 'ip' });
    expect(form.formValue).toEqual({ server: 'n2', parentResourceTag: 'web', childResourceTag: 'ip-2' });
    expect(form.choices.childResourceTags).toEqual(['ip-2', 'db']);
    // solo has no equivalent on n2: both picks are dropped.
    expect(changeServer('create', allStatus, 'n2', { server: 'n1', tag: 'solo' }, { server: 'n1', tag: 'solo2' }).formValue)
      .toEqual({ server: 'n2', parentResourceTag: '', childResourceTag: '' });
  });

  it.each([
    ['keeps a child still offered', 'fs', 'ip'],
    ['keeps a child still offered by an idle parent', 'idle', 'ip'],
    ['drops a child no longer offered', 'odd', ''],
  ])('changes the parent: %s', (_name, parent, child) => {
    const form = buildForm('create', allStatus, ['n1'], { server: 'n1', parent: 'web', child: 'ip' });
    expect(changeParent('create', allStatus, form, parent).formValue).toEqual({ server: 'n1', parentResourceTag: parent, childResourceTag: child });
  });
});
