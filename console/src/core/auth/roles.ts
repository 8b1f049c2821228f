// Roles as levels: a smaller level means more rights.

export const ROLE_ADMIN = 1;
export const ROLE_OPERATOR = 2;
export const ROLE_GUEST = 3;

export type RoleLevel = typeof ROLE_ADMIN | typeof ROLE_OPERATOR | typeof ROLE_GUEST;

const LEVEL_OF_NAME: Record<string, RoleLevel> = { qvadmin: ROLE_ADMIN, qvoper: ROLE_OPERATOR, qvguest: ROLE_GUEST };
const NAME_OF_LEVEL: Record<RoleLevel, string> = { 1: 'qvadmin', 2: 'qvoper', 3: 'qvguest' };

/** Level of a role name reported by a node; undefined for names the console does not know. */
export function roleLevel(name: unknown): RoleLevel | undefined {
  return typeof name === 'string' ? LEVEL_OF_NAME[name] : undefined;
}

/** The role group name, which is also the message key of the role's display name. */
export function roleName(level: number | undefined): string | undefined {
  return level === undefined ? undefined : NAME_OF_LEVEL[level as RoleLevel];
}

/** Guest as soon as one level is guest, otherwise the largest level; undefined for none. */
export function effectiveRole(levels: (number | undefined)[]): number | undefined {
  const known = levels.filter((level): level is number => typeof level === 'number');
  if (known.length === 0) return undefined;
  if (known.includes(ROLE_GUEST)) return ROLE_GUEST;
  return Math.max(...known);
}
