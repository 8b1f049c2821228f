// The cluster actions' requests and what they leave in the store, against fake nodes.
import { installFakeNodes, type FakeRoute } from '../../../test/fakeNodes';
import { createAppStore } from '../store';
import * as thunks from './qvThunks';

let restore: () => void = () => undefined;
afterEach(() => restore());

function nodes(route: FakeRoute) {
  const fake = installFakeNodes(route);
  restore = fake.restore;
  return fake;
}

const stream = (code: string) => `BEGIN\nline\nEND\n##END#QV#STREAM##\nQvapi-Status-Code: ${code}\n`;

describe('resource operations', () => {
  it.each([
    ['InService', { tags: ['a'] }, undefined, 'POST /resource/restore', '0', 'SUCCESS'],
    ['OutOfService', { tags: ['a'] }, undefined, 'POST /resource/remove', '1', 'FAILED'],
    ['DeleteResource', { roots: ['a'] }, undefined, 'POST /resource-hierarchy/delete', '0', 'SUCCESS'],
    ['Unextend', undefined, undefined, 'POST /resource/a%3Ab/unextend', '0', 'SUCCESS'],
    ['ResourceAction', { x: 1 }, 'pause', 'POST /resource/a%3Ab/action/pause', '0', 'SUCCESS'],
  ] as const)('%s', async (actionType, body, actionName, request, code, status) => {
    const fake = nodes(() => ({ data: stream(code) }));
    const store = createAppStore();
    await store.dispatch(thunks.resourceActions({ server: 'n1', tag: 'a/b', actionType, body, actionName }));
    expect(`${fake.sent[0].method} ${fake.sent[0].path}`).toBe(request);
    expect(store.getState().qv.ResourceActions).toEqual({
      server: 'n1', actionType, tag: 'a/b', status, progressEvent: stream(code),
    });
  });

  it('fails when the request fails', async () => {
    nodes(() => ({ status: 409, statusText: 'Conflict', data: { message: 'busy' } }));
    const store = createAppStore();
    await store.dispatch(thunks.resourceActions({ server: 'n1', tag: 't', actionType: 'InService' }));
    expect(store.getState().qv.ResourceActions.status).toBe('FAILED');
    expect(store.getState().qv.loading).toBe(0);
  });
});

describe('reads of one server', () => {
  it('keeps an empty log after a failed fetch and reports it', async () => {
    nodes(() => ({ status: 500, statusText: 'Internal Server Error', data: {} }));
    const store = createAppStore();
    await store.dispatch(thunks.fetchLogs({ server: 'n1', lines: 10 }));
    expect(store.getState().qv.allLogs).toEqual({ n1: '' });
    expect(store.getState().notifications.error).toEqual([
      { name: 'FetchLogFailed', message: 'HTTP response status code 500: Internal Server Error', node: 'n1' },
    ]);
  });

  it('merges the server answer with the product answer, the latter winning', async () => {
    nodes(({ path }) => (path === '/server' ? { data: { name: 'n1', state: 'ALIVE', build: 'old' } } : { data: { qvname: 'Q', build: 'new' } }));
    const store = createAppStore();
    await store.dispatch(thunks.fetchServerProperty('n1'));
    expect(store.getState().qv.allServerProperty.n1).toEqual({ name: 'n1', state: 'ALIVE', qvname: 'Q', build: 'new' });
  });

  it('prepares the server properties for editing', async () => {
    const policies = { shutdown_strategy: 'switchover' };
    nodes(() => ({ data: { name: 'n1', policies } }));
    const store = createAppStore();
    await store.dispatch(thunks.fetchEditServerProperties('n1'));
    expect(store.getState().qv.editServerProperties).toEqual({
      template_server: 'n1', inputValues: policies, originalValues: policies, actionStatus: 'EDIT',
    });
    await store.dispatch(thunks.editServerProperties({ server: 'n1', policy: 'shutdown_strategy', body: policies }));
    expect(store.getState().qv.editServerProperties).toMatchObject({ actionStatus: 'SUCCESS', result: '\n' });
  });

  it('stores a resource\'s properties with the identity of its kit', async () => {
    nodes(() => ({ data: { tag: 'ip-1', application: 'comm', resource: 'ip' } }));
    const store = createAppStore();
    await store.dispatch(thunks.fetchResourceProperty({ server: 'n1', tag: 'ip-1' }));
    expect(store.getState().qv.allResourceProperty.n1['ip-1']).toEqual({
      tag: 'ip-1', application: 'comm', resource: 'ip', kit_properties: { ark_id: { arkApp: 'comm', arkType: 'ip' } },
    });
  });

  it('keeps only the text tags of the instances answer', async () => {
    const fake = nodes(() => ({ data: { resources: [{ tag: 'a' }, { tag: 7 }, {}, { tag: 'b' }] } }));
    const store = createAppStore();
    await store.dispatch(thunks.fetchResourceTags('n1'));
    expect(fake.sent[0].path).toBe('/qdb/ins?fields=tag');
    expect(store.getState().qv.allResourceTags).toEqual({ n1: ['a', 'b'] });
  });

  it('creates a communication path on both servers with the addresses swapped', async () => {
    const fake = nodes(({ node, body }) => ({ status: 201, data: { ...(body as object), state: 'DEAD', owner: node } }));
    const store = createAppStore();
    await store.dispatch(thunks.createCommpath({ localServer: 'a', remoteServer: 'b', localIp: '10.0.0.1', remoteIp: '10.0.0.2', priority: 1 }));
    expect(fake.sent.map((s) => [s.node, s.body])).toEqual([
      ['a', { local_ip: '10.0.0.1', remote_ip: '10.0.0.2', priority: 1, sys: 'b' }],
      ['b', { local_ip: '10.0.0.2', remote_ip: '10.0.0.1', priority: 1, sys: 'a' }],
    ]);
    expect(Object.keys(store.getState().qv.allCommpaths)).toEqual(['a', 'b']);
  });
});
