// A fake set of cluster nodes answering through axios's adapter, for tests of the request
// layer, the walks and sign-in without a network.
import axios, { AxiosError, AxiosHeaders, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';

export interface FakeAnswer {
  status?: number;
  statusText?: string;
  data?: unknown;
  headers?: Record<string, string>;
  /** Fail without an answer: a time-out or a network error. */
  fail?: 'timeout' | 'network';
  /** Answer only once this settles: lets a test order the answers of concurrent requests. */
  after?: Promise<unknown>;
}

export type FakeRoute = (request: { node: string; method: string; path: string; body: unknown; token?: string }) => FakeAnswer | undefined;

export interface SentRequest {
  url: string;
  method: string;
  node: string;
  /** The path with its query read as a node reads it: every name and value decoded. */
  path: string;
  /** The path and query as sent on the wire. */
  sentPath: string;
  authorization?: string;
  timeout?: number;
  body?: unknown;
  contentType?: string;
}

/** The query of a sent path decoded pair by pair, so routes can name values as typed. */
function decodedQuery(sentPath: string): string {
  const at = sentPath.indexOf('?');
  if (at < 0) return sentPath;
  const pairs = sentPath.slice(at + 1).split('&').map((pair) => pair.split('=').map(decodeURIComponent).join('='));
  return `${sentPath.slice(0, at)}?${pairs.join('&')}`;
}

/** Installs a fake adapter for every client made afterwards; returns the list of sent requests. */
export function installFakeNodes(route: FakeRoute): { sent: SentRequest[]; restore: () => void } {
  const sent: SentRequest[] = [];
  const previous = axios.defaults.adapter;
  const adapter: AxiosAdapter = async (config: InternalAxiosRequestConfig) => {
    const url = String(config.url);
    const match = /\/qvapi\/([^/]+)\/(.*)$/.exec(url);
    const node = match?.[1] ?? '';
    const sentPath = `/${match?.[2] ?? ''}`;
    const path = decodedQuery(sentPath);
    const headers = AxiosHeaders.from(config.headers);
    const authorization = headers.get('Authorization') as string | undefined;
    const method = (config.method ?? 'get').toUpperCase();
    const body = typeof config.data === 'string' && config.data ? JSON.parse(config.data) : config.data;
    const contentType = (headers.get('Content-Type') as string | undefined) ?? undefined;
    sent.push({ url, method, node, path, sentPath, authorization: authorization ?? undefined, timeout: config.timeout, body, contentType });
    const answer = route({ node, method, path, body, token: authorization ?? undefined }) ?? { status: 404, statusText: 'Not Found', data: { message: 'no route' } };
    if (answer.after) await answer.after;
    if (answer.fail === 'timeout') {
      throw new AxiosError(`timeout of ${config.timeout}ms exceeded`, 'ECONNABORTED', config);
    }
    if (answer.fail === 'network') throw new AxiosError('Network Error', 'ERR_NETWORK', config);
    const response: AxiosResponse = {
      data: answer.data,
      status: answer.status ?? 200,
      statusText: answer.statusText ?? 'OK',
      headers: AxiosHeaders.from(answer.headers ?? {}),
      config,
    };
    if (response.status >= 400) {
      throw new AxiosError(`Request failed with status code ${response.status}`, 'ERR_BAD_RESPONSE', config, undefined, response);
    }
    return response;
  };
  axios.defaults.adapter = adapter;
  return { sent, restore: () => { axios.defaults.adapter = previous; } };
}

/** A token whose payload holds the user name and expiry, as the nodes issue them. */
export function fakeToken(node: string, username = 'admin', exp = 4_102_444_800): string {
  const encode = (value: unknown) => btoa(JSON.stringify(value)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_');
  return `${encode({ alg: 'HS256' })}.${encode({ username, exp, iss: node })}.sig-${node}`;
}

export interface FakeClusterNode {
  uname?: string;
  role?: string;
  systems?: { name: string; state: string }[];
  /** The cluster software is stopped: every call answers 503. */
  stopped?: boolean;
  refuses?: boolean;
  /** Refuses every token, as after a revocation. */
  revoked?: boolean;
  /** GET /qdb/uname fails with a server error. */
  unameFails?: boolean;
  resources?: unknown[];
}

/** Routes for a small cluster keyed by the names the console uses to reach each node. */
export function clusterRoutes(nodes: Record<string, FakeClusterNode>, password = 'admin'): FakeRoute {
  return ({ node, method, path, body, token }) => {
    const spec = nodes[node];
    if (!spec) return { status: 502, statusText: 'Bad Gateway', data: '' };
    if (spec.stopped) return { status: 503, statusText: 'Service Unavailable', data: { message: `Quorvane not running on ${node}` } };
    if (method === 'POST' && path === '/auth') {
      const { password: given } = body as { password: string };
      if (given !== password || spec.refuses) return { status: 401, statusText: 'Unauthorized', data: { message: 'Authentication failed.' } };
      return { data: { message: 'Authentication succeeded.' }, headers: { authorization: fakeToken(spec.uname ?? node) } };
    }
    // A node is known under several names (e.g. "localhost"); its tokens name its host name.
    const self = spec.uname ?? node;
    if (token !== fakeToken(self) || spec.revoked) return { status: 401, statusText: 'Unauthorized', data: { message: 'Invalid token.' } };
    const systems = spec.systems ?? [{ name: self, state: 'ALIVE' }];
    switch (path) {
      case '/auth/role':
        return { data: { role: spec.role ?? 'qvadmin' } };
      case '/qdb/uname':
        return spec.unameFails ? { status: 500, statusText: 'Internal Server Error', data: { message: 'uname failed' } } : { data: { uname: self } };
      case '/qdb/sys':
        return { data: { systems } };
      case '/qdb/status':
      case '/qdb/status?extra=kit_state':
        return { data: { systems, resources: spec.resources ?? [] } };
      case '/qdb/net':
        return { data: { networks: [] } };
      default:
        return undefined;
    }
  };
}
