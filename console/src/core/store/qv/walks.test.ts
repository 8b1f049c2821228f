import { ApiError } from '../../api/errors';
import type { StatusRecord, SystemsAnswer } from '../../api/types';
import { clusterStatusWalk, serverListWalk, type StatusRequests } from './walks';

type ListAnswer = SystemsAnswer | Error;

function listDeps(lists: Record<string, ListAnswer>, signingIn: string[] = []) {
  const asked: string[] = [];
  const expired: string[] = [];
  const notified: string[] = [];
  return {
    asked, expired, notified,
    deps: {
      getSystems: async (server: string) => {
        asked.push(server);
        const answer = lists[server];
        if (answer instanceof Error) throw answer;
        if (!answer) throw new ApiError(502, 'Bad Gateway');
        return answer;
      },
      notify: (key: string, _f: unknown, server: string) => notified.push(`${key}:${server}`),
      expire: (server: string) => expired.push(server),
      signingIn: new Set(signingIn),
    },
  };
}

const sys = (...names: string[]) => ({ systems: names.map((name) => ({ name, state: 'ALIVE' })) });

describe('server-list walk', () => {
  it('visits two servers that list each other once each', async () => {
    const { asked, deps } = listDeps({ a: sys('a', 'b'), b: sys('b', 'a') });
    expect((await serverListWalk('a', deps)).map((r) => r.name)).toEqual(['a', 'b']);
    expect(asked).toEqual(['a', 'b']);
  });

  it('follows a chain and puts each server first where it reports itself', async () => {
    const { deps } = listDeps({ a: sys('b', 'a'), b: sys('b', 'c'), c: sys('c') });
    expect((await serverListWalk('a', deps)).map((r) => r.name)).toEqual(['a', 'b', 'c']);
  });

  it.each([
    ['a refused token', new ApiError(401, 'x'), ['c'], []],
    ['an unreachable server', new ApiError(502, 'x'), ['c'], []],
    ['a time-out', new Error('timeout of 60000ms exceeded'), ['c'], []],
    ['another failure', new ApiError(500, 'x'), [], ['c']],
  ])('on %s', async (_name, failure, expected, listed) => {
    const walk = listDeps({ c: failure });
    const result = await serverListWalk('c', walk.deps);
    expect(walk.notified).toEqual(['FetchSystemFailed:c']);
    expect(walk.expired).toEqual(expected);
    expect(result.map((r) => r.name)).toEqual(listed);
  });

  it('skips servers that are signing in', async () => {
    const { asked, deps } = listDeps({ a: sys('a', 'b', 'c'), b: sys('b'), c: sys('c') }, ['b']);
    expect((await serverListWalk('a', deps)).map((r) => r.name)).toEqual(['a', 'b', 'c']);
    expect(asked).toEqual(['a', 'c']);
  });
});

type StatusAnswer = StatusRecord | Error;

function statusDeps(statuses: Record<string, StatusAnswer>, signingIn: string[] = []) {
  const asked: string[] = [];
  const expired: string[] = [];
  const deps: StatusRequests = {
    getStatus: async (server) => {
      asked.push(server);
      const answer = statuses[server];
      if (answer instanceof Error) throw answer;
      if (!answer) throw new ApiError(502, 'Bad Gateway');
      return answer;
    },
    getNetworks: async () => [],
    notify: () => undefined,
    expire: (server) => expired.push(server),
    signingIn: new Set(signingIn),
  };
  return { asked, expired, deps };
}

const status = (systems: [string, string][]): StatusRecord => ({
  systems: systems.map(([name, state]) => ({ name, state })),
  resources: [],
});
const stopped = (name: string) => new ApiError(503, `Quorvane not running on ${name}`);
const summary = (entries: { system: { name: string; state?: string } }[]) => entries.map((e) => `${e.system.name}:${e.system.state}`);

describe('cluster status walk', () => {
  it('uses the walk from the second server when the primary is stopped', async () => {
    const { deps } = statusDeps({ p: stopped('p'), s: status([['s', 'ALIVE'], ['p', 'DEAD']]) });
    const result = await clusterStatusWalk('p', ['s', 'p'], false, deps);
    expect(summary(result)).toEqual(['p:DEAD', 's:ALIVE']);
  });

  it('gives one stopped entry per candidate when every server is stopped', async () => {
    const { deps } = statusDeps({ p: stopped('p'), s: stopped('s') });
    const result = await clusterStatusWalk('p', ['s'], false, deps);
    expect(summary(result)).toEqual(['p:DEAD', 's:DEAD']);
    expect(result[1].status).toEqual({ systems: [{ name: 's', state: 'DEAD' }], resources: [] });
  });

  it('keeps an unreachable primary alone and tries no other candidate', async () => {
    const { deps, asked, expired } = statusDeps({ s: status([['s', 'ALIVE']]) });
    const result = await clusterStatusWalk('p', ['s'], false, deps);
    expect(summary(result)).toEqual(['p:UNKNOWN']);
    expect(asked).toEqual(['p']);
    expect(expired).toEqual(['p']);
  });

  it('walks every server named and sorts by candidate order when the sets match', async () => {
    const both: [string, string][] = [['b', 'ALIVE'], ['a', 'ALIVE']];
    const { deps, asked } = statusDeps({ a: status(both), b: status(both) });
    const result = await clusterStatusWalk('a', ['b', 'a'], false, deps);
    expect(asked).toEqual(['a', 'b']);
    expect(summary(result)).toEqual(['a:ALIVE', 'b:ALIVE']);
  });

  it('keeps the walk order when it reached other servers than the candidates', async () => {
    const { deps } = statusDeps({ a: status([['a', 'ALIVE'], ['c', 'ALIVE']]), c: status([['c', 'ALIVE'], ['a', 'ALIVE']]) });
    const result = await clusterStatusWalk('a', ['b'], false, deps);
    expect(summary(result)).toEqual(['a:ALIVE', 'c:ALIVE']);
  });

  it('skips a server that is signing in', async () => {
    const both: [string, string][] = [['a', 'ALIVE'], ['b', 'ALIVE']];
    const { deps, asked } = statusDeps({ a: status(both), b: status(both) }, ['b']);
    const result = await clusterStatusWalk('a', ['a', 'b'], false, deps);
    expect(asked).toEqual(['a']);
    expect(summary(result)).toEqual(['a:ALIVE']);
  });

  it('fetches paths only for a live server and not with kit states', async () => {
    const nets: string[] = [];
    const { deps } = statusDeps({ a: status([['a', 'ALIVE'], ['b', 'DEAD']]), b: status([['b', 'DEAD']]) });
    deps.getNetworks = async (server) => {
      nets.push(server);
      return [{ state: 'ALIVE' }];
    };
    const plain = await clusterStatusWalk('a', [], false, deps);
    expect(nets).toEqual(['a']);
    expect(plain[0].commpaths).toEqual([{ state: 'ALIVE' }]);
    const withKits = await clusterStatusWalk('a', [], true, deps);
    expect(nets).toEqual(['a']);
    expect(withKits[0].commpaths).toBeUndefined();
  });
});
