// Sign-in calls; each takes an explicit token because the credentials may not hold one yet.
import { roleLevel, type RoleLevel } from '../auth/roles';
import { createClient } from './client';
import type { SystemsAnswer } from './types';

export interface AuthResult {
  token: string;
  message: string;
  username: string;
}

export async function postAuth(node: string, username: string, password: string): Promise<AuthResult> {
  const answer = await createClient(node).post('/auth', { username, password });
  const header = answer.headers['authorization'];
  return {
    token: typeof header === 'string' ? header : '',
    message: (answer.data as { message?: string } | undefined)?.message ?? '',
    username,
  };
}

/** The user's role level on the node; an unknown role name is a failure. */
export async function getAuthRole(node: string, token?: string): Promise<RoleLevel> {
  const answer = await createClient(node, { token }).get('/auth/role');
  const level = roleLevel((answer.data as { role?: unknown } | undefined)?.role);
  if (level === undefined) throw new Error(`unknown role: ${JSON.stringify(answer.data)}`);
  return level;
}

export async function getUname(node: string, token?: string): Promise<string> {
  const answer = await createClient(node, { token }).get('/qdb/uname');
  return (answer.data as { uname: string }).uname;
}

export async function getSystems(node: string, token?: string): Promise<SystemsAnswer> {
  const answer = await createClient(node, { token }).get('/qdb/sys');
  return answer.data as SystemsAnswer;
}
