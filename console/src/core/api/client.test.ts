import { installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { abortAllRequests, resetCancellation } from './cancellation';
import { createClient } from './client';
import { ApiError, ApiValidationError } from './errors';
import { LONG_OPERATION_TIMEOUT, STANDARD_TIMEOUT } from './limits';
import { getStatus } from './clusterRequests';
import { postResourceOperation } from './resourceRequests';
import { installSessionHooks, type SessionHooks } from './session';

function hooks(credentials: SessionHooks['credentials'] = () => ({})) {
  const refused: string[] = [];
  const unreachable: string[] = [];
  installSessionHooks({ credentials, onRefused: (n) => refused.push(n), onUnreachable: (n) => unreachable.push(n) });
  return { refused, unreachable };
}

const tick = () => new Promise((resolve) => setTimeout(resolve, 5));

let restore: () => void = () => undefined;
afterEach(() => restore());

function answerWith(answer: FakeAnswer) {
  const fake = installFakeNodes(() => answer);
  restore = fake.restore;
  return fake.sent;
}

describe('addressing and tokens', () => {
  it('sends a call for node2 to the console server under /qvapi/node2/', async () => {
    hooks();
    const sent = answerWith({ data: { systems: [], resources: [] } });
    await getStatus('node2');
    expect(sent[0].url).toBe(`${window.location.protocol}//${window.location.hostname}:${window.location.port}/qvapi/node2/qdb/status`);
    expect(sent[0].timeout).toBe(STANDARD_TIMEOUT);
  });

  it.each([
    ['the signed-in token', () => ({ n1: { token: 'stored' } }), 'explicit', 'stored'],
    ['the explicit token when none is stored', () => ({}), 'explicit', 'explicit'],
    ['no header without either', () => ({}), undefined, undefined],
    ['no header when credentials cannot be read', () => { throw new Error('broken'); }, 'explicit', undefined],
  ])('sends %s', async (_name, credentials, explicit, expected) => {
    hooks(credentials as SessionHooks['credentials']);
    const sent = answerWith({ data: {} });
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await createClient('n1', { token: explicit }).get('/qdb/sys');
    logged.mockRestore();
    expect(sent[0].authorization).toBe(expected);
  });

  it('sends at once, without asking the browser for a cross-site request cookie first', async () => {
    hooks();
    // As in Chromium: a cookie store whose answers are asynchronous, holding such a cookie.
    const get = vi.fn(async () => ({ value: 'from-cookie' }));
    Object.defineProperty(window, 'cookieStore', { value: { get }, configurable: true });
    document.cookie = 'XSRF-TOKEN=from-cookie';
    const named = vi.spyOn(XMLHttpRequest.prototype, 'setRequestHeader');
    const send = vi.spyOn(XMLHttpRequest.prototype, 'send').mockImplementation(() => undefined);
    const controller = new AbortController();
    const call = createClient('n1', { signal: controller.signal }).get('/qdb/sys').catch(() => undefined);
    try {
      await tick();
      expect(send).toHaveBeenCalledTimes(1);
      expect(get).not.toHaveBeenCalled();
      expect(named.mock.calls.map(([name]) => name.toLowerCase())).not.toContain('x-xsrf-token');
    } finally {
      controller.abort();
      await call;
      named.mockRestore();
      send.mockRestore();
      delete (window as { cookieStore?: unknown }).cookieStore;
      document.cookie = 'XSRF-TOKEN=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
    }
  });

  it('gives long operations the one-hour limit', async () => {
    hooks();
    const sent = answerWith({ data: 'done\nQvapi-Status-Code: 0\n' });
    await postResourceOperation('n1', 'a/b', 'action', undefined, 'pause');
    expect(sent[0].timeout).toBe(LONG_OPERATION_TIMEOUT);
    expect(sent[0].path).toBe('/resource/a%3Ab/action/pause');
  });
});

describe('answer hook', () => {
  it.each<[string, FakeAnswer, (e: unknown) => void, string[], string[]]>([
    ['401 expires the token', { status: 401, statusText: 'Unauthorized', data: { message: 'no' } },
      (e) => expect((e as Error).message).toBe('UnauthorizedError'), ['n1'], []],
    ['400 carries the validation results', { status: 400, statusText: 'Bad Request', data: { message: 'Invalid parameters.', parameters: { p: { is_valid: false } } } },
      (e) => {
        expect(e).toBeInstanceOf(ApiValidationError);
        expect((e as ApiValidationError).message).toBe('Invalid parameters.');
        expect((e as ApiValidationError).statusCode).toBe(400);
        expect((e as ApiValidationError).validationResults).toEqual({ message: 'Invalid parameters.', parameters: { p: { is_valid: false } } });
      }, [], []],
    ['502 marks the node unreachable', { status: 502, statusText: 'Bad Gateway', data: '' },
      (e) => {
        expect(e).toBeInstanceOf(ApiError);
        expect((e as ApiError).statusCode).toBe(502);
      }, [], ['n1']],
    ['500 without a message uses the status line', { status: 500, statusText: 'Internal Server Error', data: {} },
      (e) => expect((e as ApiError).message).toBe('HTTP response status code 500: Internal Server Error'), [], []],
    ['403 from the allow-list', { status: 403, statusText: 'Forbidden', data: '' },
      (e) => expect((e as ApiError).message).toBe('HTTP response status code 403: Forbidden'), [], []],
    ['a time-out marks the node unreachable', { fail: 'timeout' },
      (e) => expect((e as Error).message).toContain('timeout'), [], ['n1']],
    ['a network error passes unchanged', { fail: 'network' },
      (e) => expect((e as Error).message).toBe('Network Error'), [], []],
  ])('%s', async (_name, answer, check, refused, unreachable) => {
    const seen = hooks();
    answerWith(answer);
    const failure = await createClient('n1').get('/qdb/sys').catch((e: unknown) => e);
    check(failure);
    expect(seen.refused).toEqual([]);
    await tick();
    expect(seen.refused).toEqual(refused);
    expect(seen.unreachable).toEqual(unreachable);
  });

  it('cancels every request through the shared signal until it is reset', async () => {
    hooks();
    answerWith({ data: {} });
    abortAllRequests();
    await expect(createClient('n1').get('/qdb/sys')).rejects.toMatchObject({ name: 'CanceledError' });
    resetCancellation();
    await expect(createClient('n1').get('/qdb/sys')).resolves.toMatchObject({ status: 200 });
  });
});
