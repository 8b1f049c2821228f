import type { FromWorker, ToWorker } from './protocol';
import { normaliseResource } from '../normalise';
import { createStatusFetcher, normalisedParts } from './statusFetcher';

const plain = JSON.stringify({ systems: [{ name: 'n1', state: 'ALIVE' }], resources: [{ tag: 'ip', state: 'ISP', app: 'comm', type: 'ip' }] });
const withKit = JSON.stringify({ systems: [{ name: 'n1', state: 'ALIVE' }], resources: [{ tag: 'md', state: 'ISP', kit_state: 'InSync' }] });

/** A fetcher whose node answers from a list, in order. */
function setUp(answers: (string | { status: number; body: string } | Error | 'hang')[]) {
  const posted: FromWorker[] = [];
  let next = 0;
  const fakeFetch = (async (_url: string, init?: RequestInit) => {
    const answer = answers[next++];
    if (answer instanceof Error) throw answer;
    if (answer === 'hang') {
      return new Promise<Response>((_resolve, reject) => init?.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
    }
    const { status, body } = typeof answer === 'string' ? { status: 200, body: answer } : answer;
    return new Response(body, { status, statusText: status === 200 ? 'OK' : 'Failed', headers: { 'content-type': 'application/json' } });
  }) as typeof fetch;
  const handle = createStatusFetcher(fakeFetch, (message) => posted.push(message));
  let id = 0;
  const ask = async (server: string, kitState: boolean, fresh = false) => {
    id += 1;
    await handle({ kind: 'fetch', id, server, url: `https://h/qvapi/${server}/qdb/status`, headers: {}, kitState, fresh } as ToWorker);
    return posted[posted.length - 1];
  };
  return { ask, handle, posted };
}

describe('status worker', () => {
  it('sends a new answer normalised, and refers to it while the text stays the same', async () => {
    const worker = setUp([plain, plain, plain]);
    expect(await worker.ask('n1', false)).toEqual({ kind: 'answer', id: 1, server: 'n1', seq: 1, systems: '[{"name":"n1","state":"ALIVE"}]' });
    expect(worker.posted[0]).toEqual({ kind: 'part', id: 1, text: JSON.stringify([normaliseResource(JSON.parse(plain).resources[0], false)]) });
    expect(await worker.ask('n1', false)).toMatchObject({ kind: 'same', seq: 1 });
    // The other query form normalises the same text to an equal record when it names no kit state.
    expect(await worker.ask('n1', true)).toMatchObject({ kind: 'same', seq: 1 });
  });

  it.each([
    ['a changed text', [plain, plain.replace('ISP', 'OSU')], [false, false], false],
    ['the other query form of a text with kit states', [withKit, withKit], [false, true], false],
    ['a fresh request', [plain, plain], [false, false], true],
  ])('sends the answer again for %s', async (_name, texts, kits, fresh) => {
    const worker = setUp(texts);
    await worker.ask('n1', kits[0]);
    expect(await worker.ask('n1', kits[1], fresh)).toMatchObject({ kind: 'answer', seq: 2 });
  });

  it('keeps one last answer per server, and none after forgetting', async () => {
    const worker = setUp([plain, plain, plain, plain]);
    await worker.ask('n1', false);
    expect(await worker.ask('n2', false)).toMatchObject({ kind: 'answer', server: 'n2', seq: 2 });
    expect(await worker.ask('n1', false)).toMatchObject({ kind: 'same', seq: 1 });
    await worker.handle({ kind: 'forget' });
    expect(await worker.ask('n1', false)).toMatchObject({ kind: 'answer', seq: 3 });
  });

  it('reports refusals with their body and failed connections with their message', async () => {
    const worker = setUp([{ status: 401, body: '{"message":"expired"}' }, new TypeError('Failed to fetch')]);
    expect(await worker.ask('n1', false)).toMatchObject({ kind: 'http-error', status: 401, body: '{"message":"expired"}' });
    expect(await worker.ask('n1', false)).toMatchObject({ kind: 'network-error', message: 'Failed to fetch' });
  });

  it('posts nothing for a request the page aborted', async () => {
    const worker = setUp(['hang']);
    const pendingFetch = worker.handle({ kind: 'fetch', id: 7, server: 'n1', url: 'u', headers: {}, kitState: false });
    worker.handle({ kind: 'abort', id: 7 });
    await pendingFetch;
    expect(worker.posted).toEqual([]);
  });

  it.each([
    ['a large answer', 100, 1000],
    ['a small answer', 3, 1 << 20],
    ['one resource per part at the least', 5, 1],
  ])('cuts %s into parts that together hold every resource in order', (_name, count, partChars) => {
    const resources = Array.from({ length: count }, (_, i) => ({ tag: `r${i}`, state: 'ISP', equivs: [{ local_pri: 1, remote_pri: 2 }] }));
    const text = JSON.stringify({ systems: [{ name: 'n1' }], resources });
    const { parts, systems } = normalisedParts(text, false, partChars);
    const joined = parts.flatMap((part) => JSON.parse(part) as { tag: string }[]);
    expect(joined.map((r) => r.tag)).toEqual(resources.map((r) => r.tag));
    expect(joined[0]).toMatchObject({ dependencies: { parents: [], children: [] }, equivalencies: [{ local_priority: 1, remote_priority: 2 }] });
    expect(JSON.parse(systems)).toEqual([{ name: 'n1' }]);
    if (partChars < text.length) expect(parts.length).toBeGreaterThan(1);
  });

  it('sends no parts and no servers for an answer that is not JSON', () => {
    expect(normalisedParts('<html>proxy page</html>', false)).toEqual({ parts: [], systems: '[]' });
  });
});
