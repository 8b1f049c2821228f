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

  it('appends a query only when there is one', () => {
    expect(withQuery('/log', '')).toBe('/log');
    expect(withQuery('/log', 'tail=5')).toBe('/log?tail=5');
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
