// Every REST function against its method, path, body and time limit.
import { installFakeNodes } from '../../test/fakeNodes';
import * as api from '.';

let restore: () => void = () => undefined;
afterEach(() => restore());

const LONG = 3_600_000;
const STANDARD = 60_000;
const TEMPLATE = 180_000;
const target = { application: 'gen', resourceType: 'app', mode: 'create' as const };

type Call = [string, () => Promise<unknown>, string, string, unknown, number];

const calls: Call[] = [
  ['postAuth', () => api.postAuth('n', 'u', 'p'), 'POST', '/auth', { username: 'u', password: 'p' }, STANDARD],
  ['getAuthRole', () => api.getAuthRole('n', 't'), 'GET', '/auth/role', undefined, STANDARD],
  ['getUname', () => api.getUname('n'), 'GET', '/qdb/uname', undefined, STANDARD],
  ['getSystems', () => api.getSystems('n'), 'GET', '/qdb/sys', undefined, STANDARD],
  ['getStatus', () => api.getStatus('n'), 'GET', '/qdb/status', undefined, STANDARD],
  ['getStatus with kit states', () => api.getStatus('n', { kitState: true }), 'GET', '/qdb/status?extra=kit_state', undefined, STANDARD],
  ['getNetworks', () => api.getNetworks('n'), 'GET', '/qdb/net', undefined, STANDARD],
  ['getInstances', () => api.getInstances('n', 'tag,id'), 'GET', '/qdb/ins?fields=tag%2Cid', undefined, STANDARD],
  ['getTypes', () => api.getTypes('n'), 'GET', '/qdb/typ', undefined, STANDARD],
  ['createDependency', () => api.createDependency('n', 'p/1', 'c/2'), 'POST', '/qdb/dep', { parent: 'p/1', child: 'c/2' }, STANDARD],
  ['deleteDependency', () => api.deleteDependency('n', 'p/1', 'c/2'), 'DELETE', '/qdb/dep/p%3A1/c%3A2', undefined, STANDARD],
  ['getProductInfo', () => api.getProductInfo('n'), 'GET', '/qv', undefined, STANDARD],
  ['getServer', () => api.getServer('n'), 'GET', '/server', undefined, STANDARD],
  ['patchServerPolicy', () => api.patchServerPolicy('n', 'failover', { a: 1 }), 'PATCH', '/server/policy/failover', { a: 1 }, STANDARD],
  ['getLog', () => api.getLog('n'), 'GET', '/log', undefined, STANDARD],
  ['getLog with a line count', () => api.getLog('n', 100), 'GET', '/log?tail=100', undefined, STANDARD],
  ['createCommPath', () => api.createCommPath('n', { local_ip: '1', remote_ip: '2', priority: 3, sys: 'm' }), 'POST', '/commpath',
    { local_ip: '1', remote_ip: '2', priority: 3, sys: 'm' }, STANDARD],
  ['getAvailableIps', () => api.getAvailableIps('n'), 'GET', '/commpath/available-ip', undefined, STANDARD],
  ['deleteCommPath', () => api.deleteCommPath('n', 'm', '10.0.0.1', '10.0.0.2'), 'DELETE', '/commpath/m/10.0.0.1/10.0.0.2', undefined, STANDARD],
  ['getResource', () => api.getResource('n', 'a/b'), 'GET', '/resource/a%3Ab?kit_properties=all', undefined, STANDARD],
  ['patchResourceProperty', () => api.patchResourceProperty('n', 'a/b', 'prop', { v: 1 }), 'PATCH', '/resource/a/b/property/prop', { v: 1 }, STANDARD],
  ['getPropertyChoices', () => api.getPropertyChoices('n', 't', 'prop', { names: ['x', 'y'], type: 'z' }), 'GET',
    '/resource/t/property/prop/choices?names=x&names=y&type=z', undefined, STANDARD],
  ['reorderPriorities', () => api.reorderPriorities('n', 't', { priorities: { a: 1 } }), 'POST', '/resource/t/reorder-priorities', { priorities: { a: 1 } }, LONG],
  ['getActionParameter', () => api.getActionParameter('n', 't', 'act', 'par', 'choices', { k: 'v w&x' }), 'GET',
    '/resource/t/action/act/parameter/par/choices?k=v%20w%26x', undefined, STANDARD],
  ['validateActionParameters', () => api.validateActionParameters('n', 't', 'act', { x: 1 }), 'POST', '/resource/t/action/act/parameter/validate-all', { x: 1 }, LONG],
  ['postResourceOperation restore', () => api.postResourceOperation('n', 'a/b', 'restore'), 'POST', '/resource/a%3Ab/restore', {}, LONG],
  ['postResourceOperation unextend', () => api.postResourceOperation('n', 't', 'unextend', { k: 1 }), 'POST', '/resource/t/unextend', { k: 1 }, LONG],
  ['postResourceOperation action', () => api.postResourceOperation('n', 't', 'action', undefined, 'pause'), 'POST', '/resource/t/action/pause', {}, LONG],
  ['postResourcesOperation', () => api.postResourcesOperation('n', 'remove', { tags: ['a'] }), 'POST', '/resource/remove', { tags: ['a'] }, LONG],
  ['createResource', () => api.createResource('n', { application: 'gen', resource: 'app', tag: 't' }), 'POST', '/resource',
    { action: 'create', validate_parameters: false, resource_template: { application: 'gen', resource: 'app', tag: 't' } }, LONG],
  ['preExtendResource', () => api.preExtendResource('n', { tag: 't' }), 'POST', '/resource',
    { action: 'pre-extend', validate_parameters: false, resource_template: { tag: 't' } }, LONG],
  ['extendHierarchy', () => api.extendHierarchy('n', { tag: 't' }), 'POST', '/resource-hierarchy',
    { action: 'extend', validate_parameters: false, hierarchy_template: { tag: 't' } }, LONG],
  ['deleteHierarchies', () => api.deleteHierarchies('n', ['a', 'b']), 'POST', '/resource-hierarchy/delete', { roots: ['a', 'b'] }, LONG],
  ['getResourceHierarchy', () => api.getResourceHierarchy('n'), 'GET', '/resource-hierarchy', undefined, STANDARD],
  ['getResourceHierarchy of a tag', () => api.getResourceHierarchy('n', 'a/b'), 'GET', '/resource-hierarchy?tags=a%2Fb', undefined, STANDARD],
  ['getTemplateChoices', () => api.getTemplateChoices('n', target, 'tag', { server: 's' }), 'GET',
    '/resource-template/gen/app/create/parameter/tag/choices?server=s', undefined, STANDARD],
  ['getTemplateChoices with a value to encode', () => api.getTemplateChoices('n', target, 'dir', { path: '/a b/c#d', pw: '1+1=2%' }), 'GET',
    '/resource-template/gen/app/create/parameter/dir/choices?path=%2Fa%20b%2Fc%23d&pw=1%2B1%3D2%25', undefined, STANDARD],
  ['getTemplateDefault', () => api.getTemplateDefault('n', { ...target, mode: 'pre-extend' }, 'tag'), 'GET',
    '/resource-template/gen/app/pre-extend/parameter/tag/default', undefined, STANDARD],
  // An empty query record is not the same as none: the call ends in "?".
  ['getTemplateDefault with an empty query', () => api.getTemplateDefault('n', target, 'tag', {}), 'GET',
    '/resource-template/gen/app/create/parameter/tag/default?', undefined, STANDARD],
  ['getTemplateChoices with an empty query', () => api.getTemplateChoices('n', target, 'tag', {}), 'GET',
    '/resource-template/gen/app/create/parameter/tag/choices?', undefined, STANDARD],
  ['getPropertyChoices with an empty query', () => api.getPropertyChoices('n', 't', 'prop', {}), 'GET',
    '/resource/t/property/prop/choices?', undefined, STANDARD],
  ['getActionParameter with an empty query', () => api.getActionParameter('n', 't', 'act', 'par', 'default', {}), 'GET',
    '/resource/t/action/act/parameter/par/default?', undefined, STANDARD],
  ['validateTemplate', () => api.validateTemplate('n', { ...target, mode: 'extend' }, { tag: 't' }), 'POST',
    '/resource-template/gen/app/extend/parameter/validate-all', { tag: 't' }, TEMPLATE],
];

describe('REST functions', () => {
  it.each(calls)('%s', async (_name, call, method, path, body, timeout) => {
    const fake = installFakeNodes(() => ({ data: { role: 'qvadmin', uname: 'n', networks: [], systems: [], resources: [] } }));
    restore = fake.restore;
    await call();
    expect(fake.sent).toHaveLength(1);
    const [sent] = fake.sent;
    expect(`${sent.method} ${sent.sentPath}`).toBe(`${method} ${path}`);
    expect(sent.node).toBe('n');
    expect(sent.body).toEqual(body);
    expect(sent.timeout).toBe(timeout);
    if (body !== undefined) expect(sent.contentType).toContain('application/json');
  });

  it('hands back the token from the Authorization header, empty when absent', async () => {
    let header: Record<string, string> = { authorization: 'tok.en.x' };
    const fake = installFakeNodes(() => ({ data: { message: 'ok' }, headers: header }));
    restore = fake.restore;
    expect(await api.postAuth('n', 'u', 'p')).toEqual({ token: 'tok.en.x', message: 'ok', username: 'u' });
    header = {};
    expect((await api.postAuth('n', 'u', 'p')).token).toBe('');
  });

  it('refuses a role name it does not know', async () => {
    restore = installFakeNodes(() => ({ data: { role: 'root' } })).restore;
    await expect(api.getAuthRole('n')).rejects.toThrow('unknown role');
  });
});
