import { encodeTag, encodedQuery, withQuery } from './query';

describe('query forms', () => {
  it.each([
    [{ names: ['x', 'y'], type: 'z' }, 'names=x&names=y&type=z'],
    [{ fields: 'tag,id' }, 'fields=tag%2Cid'],
    [{ tags: 'a/b c' }, 'tags=a%2Fb%20c'],
    [{ skipped: undefined, n: 3, yes: true }, 'n=3&yes=true'],
    [{ db_user_password: 'p&ss=w#rd' }, 'db_user_password=p%26ss%3Dw%23rd'],
    [{ pct: '100%', plus: 'a+b' }, 'pct=100%25&plus=a%2Bb'],
    [{ 'odd name&x=1': 'v' }, 'odd%20name%26x%3D1=v'],
    [{ repeated: ['a&b', 'c d'] }, 'repeated=a%26b&repeated=c%20d'],
    [{ empty: '' }, 'empty='],
    [{}, ''],
  ])('%j gives %s', (query, text) => {
    expect(encodedQuery(query)).toBe(text);
  });

  // What a node reads back: every name and value as the caller gave it, in order, repeats kept.
  it.each([
    ['a password', { user: 'sa', db_user_password: 's3cr&t=#%+ x' }],
    ['a path with blanks', { path: '/data/my dir/a+b', template_tag: 'x?y' }],
    ['repeated names', { names: ['1&2', '3=4', ''], other: 'é ü' }],
  ])('%s arrives intact', (_case, query) => {
    const decoded = [...new URLSearchParams(encodedQuery(query))];
    const expected = Object.entries(query).flatMap(([k, v]) => (Array.isArray(v) ? v : [v]).map((item) => [k, item]));
    expect(decoded).toEqual(expected);
  });

  it.each([
    ['no query', undefined, '/log'],
    ['an empty query', '', '/log?'],
    ['a query', 'tail=5', '/log?tail=5'],
  ])('appends %s as the caller gave it', (_case, query, path) => {
    expect(withQuery('/log', query)).toBe(path);
  });
});

describe('tag encoding', () => {
  it.each([
    ['a/b', 'a%3Ab'],
    ['ip-10.1.2.50', 'ip-10.1.2.50'],
    ['/data/fs one', '%3Adata%3Afs%20one'],
    ['x?y#z', 'x%3Fy%23z'],
  ])('%s becomes %s', (tag, encoded) => {
    expect(encodeTag(tag)).toBe(encoded);
  });
});
