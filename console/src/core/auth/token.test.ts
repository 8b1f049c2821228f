import { fakeToken } from '../../test/fakeNodes';
import { decodeTokenPayload } from './token';

describe('token payload', () => {
  it.each([
    ['a node token', fakeToken('node1', 'admin', 1765800000), { username: 'admin', exp: 1765800000 }],
    ['two parts only', 'a.b', undefined],
    ['a payload that is not base64 JSON', 'a.%%%.c', undefined],
    ['nothing', null, undefined],
  ])('%s', (_name, token, expected) => {
    const payload = decodeTokenPayload(token);
    if (expected === undefined) expect(payload).toBeUndefined();
    else expect(payload).toMatchObject(expected);
  });

  it('decodes base64url with non-ASCII user names', () => {
    const payload = btoa(String.fromCharCode(...new TextEncoder().encode(JSON.stringify({ username: 'ユーザー', exp: 1 }))))
      .replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_');
    expect(decodeTokenPayload(`h.${payload}.s`)?.username).toBe('ユーザー');
  });
});
