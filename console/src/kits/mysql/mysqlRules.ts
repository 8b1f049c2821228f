// The MySQL kit's identity.
export const MYSQL_ID = { arkApp: 'database', arkType: 'mysql' } as const;
export const MYSQL_NAME = 'MySQL';
