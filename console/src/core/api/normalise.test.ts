import { normaliseStatus } from './normalise';

describe('status normalisation', () => {
  const node = {
    app: 'comm', type: 'ip', tag: 'ip-1', id: 'IP-1', state: 'ISP', initstate: 'ISP', reason: 'USER',
    switchback: 'INTELLIGENT', parents: ['app'], sys: 'n1', info: 'i', kit_state: 'InSync',
    equivs: [{ local_sys: 'n1', local_tag: 'ip-1', local_pri: 1, remote_sys: 'n2', remote_tag: 'ip-1', remote_pri: 10, type: 'SHARED' }],
  };

  it('renames the members and copies the priorities', () => {
    const [resource] = normaliseStatus({ systems: [], resources: [node] }, true).resources;
    expect(resource).toMatchObject({
      application: 'comm', resource: 'ip', tag: 'ip-1', id: 'IP-1', state: 'ISP', kit_state: 'InSync',
      dependencies: { parents: ['app'], children: [] },
    });
    expect(resource.equivalencies?.[0]).toMatchObject({ local_priority: 1, remote_priority: 10, type: 'SHARED', remote_sys: 'n2' });
  });

  it('leaves out equivalencies the node does not give and kit states not asked for', () => {
    const { equivs: _equivs, parents: _parents, ...bare } = node;
    const [resource] = normaliseStatus({ systems: [], resources: [bare] }, false).resources;
    expect(resource.equivalencies).toBeUndefined();
    expect('kit_state' in resource).toBe(false);
    expect(resource.dependencies).toEqual({ parents: [], children: [] });
  });

  it('tolerates an answer without lists', () => {
    expect(normaliseStatus({}, false)).toEqual({ systems: [], resources: [] });
  });
});
