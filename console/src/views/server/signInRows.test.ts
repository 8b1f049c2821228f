import { rolesDiffer, signInRows } from './signInRows';

const token = (payload: object) => `h.${btoa(JSON.stringify(payload)).replace(/=+$/, '')}.s`;
const NOW = 1_800_000_000_000;

describe('signInRows', () => {
  it('builds one row per known server and adds servers being signed in', () => {
    const rows = signInRows(
      ['n1', 'n2', 'n3', 'n4', 'n5'],
      {
        n1: { token: token({ username: 'admin', exp: NOW / 1000 + 60 }), role: 1 },
        n2: { token: token({ username: 'admin', exp: NOW / 1000 - 60 }), role: 2 },
        n3: { token: token({ username: 'admin', exp: NOW / 1000 + 60 }), role: 3 },
        n5: { token: token({ username: 'admin', exp: NOW / 1000 + 60 }), role: 1 },
      },
      { n1: 'Authenticated', n2: 'Authenticated', n3: 'ConnectionError', n4: 'AuthFailed', n5: 'SigningIn', n9: 'SigningIn' },
      NOW,
    );
    expect(rows.map((row) => [row.name, row.signedIn, row.username, row.permission])).toEqual([
      ['n1', 'Authenticated', 'admin', 'qvadmin'],
      ['n2', 'Expired', 'admin', 'qvoper'],
      ['n3', 'ConnectionError', undefined, undefined],
      ['n4', 'Unauthenticated', undefined, undefined],
      ['n5', 'SigningIn', 'admin', 'qvadmin'],
      ['n9', 'SigningIn', undefined, undefined],
    ]);
    expect(rows[0].expiry).toBe(NOW + 60_000);
  });

  it('tells when roles differ among servers with a credential', () => {
    expect(rolesDiffer(['a', 'b', 'c'], { a: { token: 't', role: 1 }, b: { token: 't', role: 1 } })).toBe(false);
    expect(rolesDiffer(['a', 'b'], { a: { token: 't', role: 1 }, b: { token: 't', role: 2 } })).toBe(true);
  });
});
