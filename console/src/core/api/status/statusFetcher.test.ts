import type { FromWorker, ToWorker } from './protocol';
import { answerParts, createStatusFetcher } from './statusFetcher';

const plain = JSON.stringify({ systems: [{ name: 'n1', state: 'ALIVE' }], resources: [{ tag: 'ip', state: 'ISP', app: 'comm', type: 'ip' }] });
const withKit = JSON.stringify({ systems: [{ name: 'n1', state: 'ALIVE' }], resources: [{ tag: 'md', state: 'ISP', kit_state: 'InSync' }] });

/** A fetcher whose node answers from a list, in order. */
function setUp(answers: (string | { status: number; body: string } | Error | 'hang')[], partChars?: number) {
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
  const handle = createStatusFetcher(fakeFetch, (message) => posted.push(message), partChars);
  let id = 0;
  const ask = async (server: string, kitState: boolean, fresh = false) => {
    id += 1;
    await handle({ kind: 'fetch', id, server, url: `https://h/qvapi/${server}/qdb/status`, headers: {}, kitState, fresh } as ToWorker);
    return posted[posted.length - 1];
  };
  return { ask, handle, posted };
}

describe('status worker', () => {
  it('sends a new answer in parts of the answer text, and refers to it while the text stays the same', async () => {
    const worker = setUp([plain, plain, plain]);
    expect(await worker.ask('n1', false)).toEqual({ kind: 'answer', id: 1, server: 'n1', seq: 1, systems: '[{"name":"n1","state":"ALIVE"}]' });
    expect(worker.posted[0]).toEqual({ kind: 'part', id: 1, text: JSON.stringify(JSON.parse(plain).resources) });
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

  it('refers to the parts of the last picture that stayed the same', async () => {
    const resources = (changed: number) => Array.from({ length: 8 }, (_, i) => ({ tag: `r${i}`, state: i === changed ? 'OSU' : 'ISP' }));
    const text = (changed: number) => JSON.stringify({ systems: [], resources: resources(changed) });
    const worker = setUp([text(-1), text(5), text(5)], 60);
    await worker.ask('n1', false);
    const first = worker.posted.splice(0);
    expect(first.filter((m) => m.kind === 'part').length).toBe(4);
    await worker.ask('n1', false);
    expect(worker.posted.map((m) => m.kind)).toEqual(['kept-part', 'kept-part', 'part', 'kept-part', 'answer']);
    expect(worker.posted[0]).toEqual({ kind: 'kept-part', id: 2, seq: 1, index: 0 });
    // A fresh request refers to nothing.
    worker.posted.splice(0);
    await worker.ask('n1', false, true);
    expect(worker.posted.map((m) => m.kind)).toEqual(['part', 'part', 'part', 'part', 'answer']);
  });

  it('sends a part with kit states again for the other query form', async () => {
    const worker = setUp([withKit, withKit.replace('"n1"', '"n2"')]);
    await worker.ask('n1', false);
    worker.posted.splice(0);
    await worker.ask('n1', true);
    expect(worker.posted.map((m) => m.kind)).toEqual(['part', 'answer']);
  });

  it.each([
    ['a large answer', 100, 1000],
    ['a small answer', 3, 1 << 20],
    ['one resource per part at the least', 5, 1],
  ])('cuts %s into parts that together hold every resource in order', (_name, count, partChars) => {
    const resources = Array.from({ length: count }, (_, i) => ({ tag: `r${i}`, state: 'ISP', equivs: [{ local_pri: 1, remote_pri: 2 }] }));
    const text = JSON.stringify({ systems: [{ name: 'n1' }], resources });
    const { parts, systems } = answerParts(text, partChars);
    expect(parts.flatMap((part) => JSON.parse(part) as unknown[])).toEqual(resources);
    expect(JSON.parse(systems)).toEqual([{ name: 'n1' }]);
    if (partChars < text.length) expect(parts.length).toBeGreaterThan(1);
  });

  it.each([
    ['spaces and line breaks', '{ "systems" : [ {"name":"n1"} ] ,\n "resources" :\n[ {"tag":"a"} ,\t{"tag":"b"} ]\n}'],
    ['brackets, braces and escaped quotes in strings', '{"resources":[{"tag":"a]\\"}{[","info":"x\\\\"},{"tag":"\\u0022b"}],"systems":[]}'],
    ['servers after resources, other members, nested lists', '{"x":{"y":[1,{"z":"]"}]},"resources":[{"tag":"a","parents":[["p"]]},1.5e3,null],"systems":[{"name":"n"}],"n":true}'],
    ['an empty list', '{"resources":[],"systems":[]}'],
    ['no resources and no servers', '{"message":"idle"}'],
    ['an escaped member name', '{"reso\\u0075rces":[{"tag":"a"}]}'],
    ['a list where resources belong', '{"resources":{"tag":"a"}}'],
    ['a member given twice', '{"resources":[{"tag":"a"}],"resources":[{"tag":"b"}]}'],
    ['a truncated answer', '{"resources":[{"tag":"a"},{"tag":"b'],
    ['something after the answer', '{"resources":[]} []'],
    ['no JSON at all', '<html>proxy page</html>'],
  ])('reads an answer with %s as a whole parse would', (_name, text) => {
    let expected: { resources: unknown[]; systems: unknown[] };
    try {
      const body = JSON.parse(text) as { resources?: unknown; systems?: unknown };
      expected = { resources: Array.isArray(body.resources) ? body.resources : [], systems: Array.isArray(body.systems) ? body.systems : [] };
    } catch {
      expected = { resources: [], systems: [] };
    }
    const { parts, systems } = answerParts(text, 8);
    expect({ resources: parts.flatMap((part) => JSON.parse(part) as unknown[]), systems: JSON.parse(systems) }).toEqual(expected);
  });
});
