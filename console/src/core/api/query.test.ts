import { encodeTag, encodedQuery, rawQuery, withQuery } from './query';

describe('query forms', () => {
  it.each([
    [{ names: ['x', 'y'], type: 'z' }, 'names=x&names=y&type=z', 'names=x&names=y&type=z'],
    [{ fields: 'tag,id' }, 'fields=tag,id', 'fields=tag%2Cid'],
    [{ tags: 'a/b c' }, 'tags=a/b c', 'tags=a%2Fb%20c'],
    [{ skipped: undefined, n: 3 }, 'n=3', 'n=3'],
  ])('%j gives raw %s and encoded %s', (query, raw, encoded) => {
    expect(rawQuery(query)).toBe(raw);
    expect(encodedQuery(query)).toBe(encoded);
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
