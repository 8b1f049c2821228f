import { installFakeNodes } from '../../../test/fakeNodes';
import { abortAllRequests, resetCancellation } from '../cancellation';
import { ApiError, UNAUTHORIZED_MESSAGE } from '../errors';
import { installSessionHooks } from '../session';
import type { FromWorker, ToWorker } from './protocol';
import { createStatusChannel, type WorkerPort } from './statusChannel';
import { createStatusFetcher } from './statusFetcher';

type NodeAnswer = { status?: number; body?: string; fail?: boolean; hang?: boolean };

const body = (state: string) => JSON.stringify({ systems: [{ name: 'n1', state: 'ALIVE' }], resources: [{ tag: 'ip', state }] });

/** A channel whose worker runs in this thread against a node answering `answer()`. */
function setUp(answer: () => NodeAnswer, partChars?: number) {
  const sent: { url: string; headers: Record<string, string> }[] = [];
  const fakeFetch = (async (url: string, init?: RequestInit) => {
    sent.push({ url, headers: init?.headers as Record<string, string> });
    const { status = 200, body: text = body('ISP'), fail, hang } = answer();
    if (fail) throw new TypeError('Failed to fetch');
    if (hang) {
      return new Promise<Response>((_resolve, reject) => init?.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
    }
    return new Response(text, { status, statusText: status === 200 ? 'OK' : 'Refused' });
  }) as typeof fetch;
  const port: WorkerPort & { tamper?: (m: FromWorker) => FromWorker } = { postMessage: () => undefined, onmessage: null, onerror: null };
  const worker = createStatusFetcher(fakeFetch, (message) => {
    const delivered = port.tamper ? port.tamper(message) : message;
    setTimeout(() => port.onmessage?.({ data: delivered } as MessageEvent<FromWorker>), 0);
  }, partChars);
  port.postMessage = (message: ToWorker) => void worker(message);
  const channel = createStatusChannel(port);
  const refused: string[] = [];
  installSessionHooks({ credentials: () => ({ n1: { token: 'tok' } }), onRefused: (n) => refused.push(n), onUnreachable: () => undefined });
  const get = (kitState = false, timeout?: number) => channel.fetchStatus('n1', { kitState, timeout });
  return { get, sent, refused, port, channel };
}

afterEach(() => resetCancellation());

describe('status channel', () => {
  it('sends the token to the console server and gives back the same record while the answer stays', async () => {
    let state = 'ISP';
    const { get, sent } = setUp(() => ({ body: body(state) }));
    const first = await get();
    expect(sent[0].url).toMatch(/\/qvapi\/n1\/qdb\/status$/);
    expect(sent[0].headers.Authorization).toBe('tok');
    expect(first.resources[0]).toMatchObject({ tag: 'ip', state: 'ISP' });
    expect(await get()).toBe(first);
    expect(await get(true)).toBe(first);
    state = 'OSU';
    const changed = await get();
    expect(changed).not.toBe(first);
    expect(changed.resources[0].state).toBe('OSU');
  });

  it('normalises the answer for its query form, and an answer that is not JSON to an empty picture', async () => {
    const kit = JSON.stringify({ resources: [{ tag: 'md', app: 'scsi', type: 'md', kit_state: 'InSync', equivs: [{ local_pri: 1, remote_pri: 10, remote_sys: 'n2' }] }] });
    let text = kit;
    const { get } = setUp(() => ({ body: text }));
    const withKit = await get(true);
    expect(withKit.resources[0]).toMatchObject({ tag: 'md', application: 'scsi', resource: 'md', kit_state: 'InSync' });
    expect(withKit.resources[0].equivalencies).toEqual([{ local_pri: 1, remote_pri: 10, remote_sys: 'n2', local_priority: 1, remote_priority: 10 }]);
    expect(Object.isFrozen(withKit.resources[0].equivalencies?.[0])).toBe(true);
    expect((await get(false)).resources[0]).not.toHaveProperty('kit_state');
    text = '<html>proxy page</html>';
    expect(await get(false)).toEqual({ systems: [], resources: [] });
  });

  it('asks again without reuse when the page no longer holds the record referred to', async () => {
    const { get, sent, port, channel } = setUp(() => ({}));
    const first = await get();
    channel.forget();
    // A reference the page cannot follow, as if the worker had not heard of the forgetting.
    port.tamper = (message) => (message.kind === 'answer' ? message : { ...message, seq: 99 } as FromWorker);
    const again = await get();
    expect(again).toEqual(first);
    expect(sent.length).toBe(2);
  });

  it('keeps the records of the parts that stayed the same, and asks again for a part it no longer holds', async () => {
    let states = ['ISP', 'ISP', 'ISP', 'ISP'];
    const text = () => JSON.stringify({ systems: [{ name: 'n1' }], resources: states.map((state, i) => ({ tag: `r${i}`, state })) });
    const { get, sent, port } = setUp(() => ({ body: text() }), 50);
    const first = await get();
    states = ['ISP', 'ISP', 'OSF', 'ISP'];
    const second = await get();
    expect(second.resources.map((r) => r.state)).toEqual(states);
    expect(second.resources[0]).toBe(first.resources[0]);
    expect(second.resources[2]).not.toBe(first.resources[2]);
    // A reference the page cannot follow: the whole answer is asked for once more.
    states = ['ISP', 'ISP', 'OSF', 'OSU'];
    port.tamper = (message) => (message.kind === 'kept-part' ? { ...message, seq: 99 } : message);
    const third = await get();
    expect(third.resources.map((r) => r.state)).toEqual(states);
    expect(sent.length).toBe(4);
  });

  it('fails a call whose answer holds something other than resource records, or a server list it cannot read', async () => {
    const { get } = setUp(() => ({ body: '{"systems":[{"name":"n1"}],"resources":[{"tag":"a"},"b"]}' }));
    await expect(get()).rejects.toThrow('Network Error');
    const unreadable = setUp(() => ({}));
    unreadable.port.tamper = (message) => (message.kind === 'answer' ? { ...message, systems: '{"name":' } : message);
    await expect(unreadable.get()).rejects.toThrow('Network Error');
  });

  it.each([
    ['a refused token', { status: 401, body: '{"message":"expired"}' }, UNAUTHORIZED_MESSAGE],
    ['a stopped cluster', { status: 503, body: '{"message":"Quorvane not running on n1"}' }, 'Quorvane not running on n1'],
    ['a failed connection', { fail: true }, 'Network Error'],
  ])('fails on %s as the request layer does for every call', async (_name, answer, message) => {
    const { get, refused } = setUp(() => answer);
    await expect(get()).rejects.toThrow(message);
    await new Promise((resolve) => setTimeout(resolve, 5));
    expect(refused).toEqual('status' in answer && answer.status === 401 ? ['n1'] : []);
  });

  it('keeps the status code of a node error', async () => {
    const { get } = setUp(() => ({ status: 503, body: '{"message":"down"}' }));
    const failure = await get().catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(ApiError);
    expect((failure as ApiError).statusCode).toBe(503);
  });

  it('gives up after the time limit and when every request is aborted', async () => {
    const { get } = setUp(() => ({ hang: true }));
    await expect(get(false, 20)).rejects.toThrow(/timeout of 20ms exceeded/);
    const aborted = get();
    abortAllRequests();
    await expect(aborted).rejects.toMatchObject({ name: 'CanceledError' });
  });

  it('reads in this thread when the worker cannot start', async () => {
    const fake = installFakeNodes(() => ({ data: { systems: [{ name: 'n1' }], resources: [{ tag: 'db', state: 'OSF' }] } }));
    try {
      const { get, port } = setUp(() => ({ hang: true }));
      const waiting = get();
      port.onerror?.(new Event('error'));
      expect((await waiting).resources[0]).toMatchObject({ tag: 'db', state: 'OSF' });
      expect((await get()).resources[0].tag).toBe('db');
      expect(fake.sent.length).toBe(2);
    } finally {
      fake.restore();
    }
  });
});
