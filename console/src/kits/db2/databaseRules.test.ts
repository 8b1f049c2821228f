// The rules of the database kits without a store of their own: PostgreSQL, MySQL, SAP MaxDB, IBM Db2.
import { describe, expect, it } from 'vitest';
import { ApiError } from '../../core/api/errors';
import { chooseInstance, instancesOrNone, mysqlFields, mysqlRequiredValid, mysqlTagQuery } from '../mysql/mysqlRules';
import { pgsqlEditRequests, pgsqlPortError, pgsqlRequiredValid } from '../pgsql/pgsqlRules';
import { sapdbRequiredValid } from '../sapdb/sapdbRules';
import { db2InformationValues } from './db2Rules';

describe('PostgreSQL', () => {
  it.each([['5432', false], ['0', true], ['65536', true], ['54a', true], ['', false]])('port %s refused: %s', (port, refused) => {
    expect(Boolean(pgsqlPortError(port))).toBe(refused);
  });

  it('goes on with both paths, a valid port, a socket and a user', () => {
    const form = { exe_dir: '/usr/bin', data_dir: '/d', port: '5432', socket: '/tmp/s', db_user: 'postgres' };
    expect(pgsqlRequiredValid(form)).toBe(true);
    expect(pgsqlRequiredValid({ ...form, port: '70000' })).toBe(false);
    expect(pgsqlRequiredValid({ ...form, data_dir: '' })).toBe(false);
  });

  it('edit sends the user and the switchback', () => {
    expect(pgsqlEditRequests('n', 't', { db_user: 'u', switchback: 'AUTOMATIC' }).map((u) => u.property_name)).toEqual(['db_user', 'switchback']);
  });
});

describe('MySQL', () => {
  it('reads a 400 to the instance request as no instances, and passes other failures on', async () => {
    await expect(instancesOrNone(async () => { throw new ApiError(400, 'no instances'); })).resolves.toEqual([]);
    await expect(instancesOrNone(async () => { throw new ApiError(500, 'broken'); })).rejects.toThrow('broken');
    await expect(instancesOrNone(async () => ['1', '2'])).resolves.toEqual(['1', '2']);
  });

  it('keeps an offered instance, else the first, else none', () => {
    expect(chooseInstance('2', ['1', '2'])).toBe('2');
    expect(chooseInstance('3', ['1', '2'])).toBe('1');
    expect(chooseInstance('3', [])).toBeUndefined();
  });

  it('needs an instance only when instances are offered, and sends one only when set', () => {
    const form = { cnf_dir: '/etc', exe_dir: '/usr/bin' };
    expect(mysqlRequiredValid(form, [])).toBe(true);
    expect(mysqlRequiredValid(form, ['1'])).toBe(false);
    expect(mysqlFields(form, false)).toEqual(form);
    expect(mysqlFields({ ...form, instance: '1', tag: 't', switchback: 'INTELLIGENT' }, true)).toEqual({ ...form, instance: '1', tag: 't', switchback: 'INTELLIGENT' });
    expect(mysqlTagQuery(form)).toEqual({ cnf_dir: '/etc' });
  });
});

describe('SAP MaxDB', () => {
  it('needs the four fields and a valid program directory', () => {
    const form = { program_dir: '/sapdb/programs', instance: 'MAXDB', db_user: 'SUPERDBA', xuser_key: 'c' };
    expect(sapdbRequiredValid(form)).toBe(true);
    expect(sapdbRequiredValid({ ...form, program_dir: 'sapdb' })).toBe(false);
    expect(sapdbRequiredValid({ ...form, xuser_key: '' })).toBe(false);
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
