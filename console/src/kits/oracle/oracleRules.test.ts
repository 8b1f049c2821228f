import { describe, expect, it } from 'vitest';
import {
  OS_AUTHENTICATION_USER, oracleEditInputs, oracleEditRequests, oracleEditValid, oracleOptionParameters, oracleOptionsNextDisabled,
  withEditedUser,
} from './oracleRules';

const form = (values: Record<string, unknown>) => ({ sid: 'PROD', tag: 'oracle-PROD', switchback: 'INTELLIGENT', username: '', password: '', listener: '', ...values });

describe('Oracle database create', () => {
  it('validation leaves out empty optional values, the tag included', () => {
    expect(oracleOptionParameters(form({ tag: '' }))).toEqual({ sid: 'PROD', switchback: 'INTELLIGENT' });
  });

  it.each([
    [{ username: 'qvmon', listener: 'lsnr-L' }, true],
    [{ username: 'qvmon', listener: 'lsnr-L', password: 'pw' }, false],
    [{ username: 'qvmon', listener: 'lsnr-L', tag: '' }, false], // the node decides about the empty tag
    [{ username: 'qvmon' }, false],
    [{}, false],
  ])('Next on the option step with %j disabled: %s', (values, disabled) => {
    expect(oracleOptionsNextDisabled(form(values))).toBe(disabled);
  });
});

describe('Oracle database edit', () => {
  const props = (user: string, role = 'SYSDBA') => ({ db_auth: { db_user: user, db_user_role: role } });

  it.each([
    ['in service', 'ISP', props('qvmon'), 'qvmon'],
    ['in service, unknown', 'ISU', props('qvmon'), 'qvmon'],
    ['out of service', 'OSU', props('qvmon'), ''],
    ['OS authentication', 'ISP', props(OS_AUTHENTICATION_USER), ''],
    ['no user stored', 'ISP', {}, ''],
  ])('starting user %s', (_what, state, kitProperties, user) => {
    const inputs = oracleEditInputs(state, 'AUTOMATIC', kitProperties);
    expect(inputs).toMatchObject({ db_user: user, db_user_password: '', switchback: 'AUTOMATIC' });
  });

  it('keeps the stored role, written as the list offers it', () => {
    expect(oracleEditInputs('ISP', 'INTELLIGENT', props('qvmon', 'SYSOPER')).db_user_role).toBe('sysoper');
  });

  it('drops characters outside printable ASCII, and clearing the user empties the password and resets the role', () => {
    const inputs = { db_user: 'qvmon', db_user_password: 'pw', db_user_role: 'sysoper', switchback: 'INTELLIGENT' };
    expect(withEditedUser(inputs, 'qv\u00e9mon\t').db_user).toBe('qvmon');
    expect(withEditedUser(inputs, '')).toEqual({ db_user: '', db_user_password: '', db_user_role: 'sysdba', switchback: 'INTELLIGENT' });
  });

  it.each([
    [{ db_user: 'qvmon', db_user_password: '', db_user_role: 'sysdba', switchback: 'INTELLIGENT' }, false],
    [{ db_user: 'qvmon', db_user_password: 'pw', db_user_role: 'sysdba', switchback: 'INTELLIGENT' }, true],
    [{ db_user: '', db_user_password: '', db_user_role: 'sysdba', switchback: 'INTELLIGENT' }, true],
    [{ db_user: '', db_user_password: '', db_user_role: 'sysdba', switchback: '' }, false],
  ])('valid %j: %s', (inputs, valid) => {
    expect(oracleEditValid(inputs)).toBe(valid);
  });

  it('sends only the switchback type while the authentication is unchanged', () => {
    const original = { db_user: 'qvmon', db_user_password: '', db_user_role: 'sysdba', switchback: 'INTELLIGENT' };
    expect(oracleEditRequests('node1', 'ora', { ...original, switchback: 'AUTOMATIC' }, original))
      .toEqual([{ server: 'node1', tag: 'ora', property_name: 'switchback', requestBody: { switchback: 'AUTOMATIC' } }]);
  });

  it('sends the authentication first, its role empty once the user is cleared', () => {
    const original = { db_user: 'qvmon', db_user_password: '', db_user_role: 'sysoper', switchback: 'INTELLIGENT' };
    const updates = oracleEditRequests('node1', 'ora', { ...withEditedUser(original, '') }, original);
    expect(updates.map((u) => u.property_name)).toEqual(['db_auth', 'switchback']);
    expect(updates[0].requestBody).toEqual({ db_auth: { db_user: '', db_user_password: '', db_user_role: '' } });
    const changed = oracleEditRequests('node1', 'ora', { ...original, db_user_password: 'pw' }, original);
    expect(changed[0].requestBody).toEqual({ db_auth: { db_user: 'qvmon', db_user_password: 'pw', db_user_role: 'sysoper' } });
  });
});
