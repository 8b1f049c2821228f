// The rules of the database kits without a store of their own: PostgreSQL and IBM Db2.
import { describe, expect, it } from 'vitest';
import { pgsqlEditRequests, pgsqlPortError } from '../pgsql/pgsqlRules';
import { db2InformationValues } from './db2Rules';

describe('PostgreSQL', () => {
  it.each([['5432', false], ['0', true], ['65536', true], ['54a', true], ['', false]])('port %s refused: %s', (port, refused) => {
    expect(Boolean(pgsqlPortError(port))).toBe(refused);
  });

  it('edit sends the user and the switchback', () => {
    expect(pgsqlEditRequests('n', 't', { db_user: 'u', switchback: 'AUTOMATIC' }).map((u) => u.property_name)).toEqual(['db_user', 'switchback']);
  });
});

describe('IBM Db2', () => {
  it('takes the confirm rows from the instance information, a missing entry as nothing', () => {
    const result = {
      is_valid: 'valid', message: '',
      parameters: { instance: { is_valid: 'valid', message: '', information: { 'Instance Home Directory': '/home/db2inst1', Version: '11.5' } as unknown as string } },
    };
    expect(db2InformationValues(result)).toEqual({
      Db2_Instance_Home_Directory: '/home/db2inst1', Db2_Version: '11.5', Db2_Instance_Type: '', Db2_Install_path: '',
    });
    expect(db2InformationValues(undefined)).toEqual({ Db2_Instance_Home_Directory: '', Db2_Version: '', Db2_Instance_Type: '', Db2_Install_path: '' });
  });
});
