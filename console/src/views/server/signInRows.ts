// Rows of the sign-in status page: per known server, as whom and until when the user is signed in.
import type { Credential } from '../../core/api/session';
import { roleName } from '../../core/auth/roles';
import { decodeTokenPayload } from '../../core/auth/token';

export type SignedIn = 'Authenticated' | 'Unauthenticated' | 'Expired' | 'SigningIn' | 'ConnectionError';

export interface SignInRow {
  name: string;
  username?: string;
  /** Message key of the role's display name. */
  permission?: string;
  /** Milliseconds since the epoch. */
  expiry?: number;
  signedIn: SignedIn;
}

export function signInRows(
  servers: string[],
  credentials: Record<string, Credential | undefined>,
  progress: Record<string, string | undefined>,
  now: number,
): SignInRow[] {
  const rows = servers.map((name): SignInRow => {
    const row: SignInRow = { name, signedIn: 'Unauthenticated' };
    if (progress[name] === 'ConnectionError') return { name, signedIn: 'ConnectionError' };
    const credential = credentials[name];
    if (credential) {
      const payload = decodeTokenPayload(credential.token);
      row.username = payload?.username;
      row.permission = roleName(credential.role);
      row.expiry = typeof payload?.exp === 'number' ? payload.exp * 1000 : undefined;
      row.signedIn = row.expiry !== undefined && row.expiry < now ? 'Expired' : 'Authenticated';
    }
    if (progress[name] === 'SigningIn') row.signedIn = 'SigningIn';
    return row;
  });
  for (const [name, value] of Object.entries(progress)) {
    if (value === 'SigningIn' && !servers.includes(name)) rows.push({ name, signedIn: 'SigningIn' });
  }
  return rows;
}

/** The roles of the servers with a credential are not all the same. */
export function rolesDiffer(servers: string[], credentials: Record<string, Credential | undefined>): boolean {
  return new Set(servers.map((name) => credentials[name]?.role).filter((role) => role !== undefined)).size > 1;
}
