import { describe, expect, it } from 'vitest';
import {
  BACKUP_NONE, shownNodeMessage, shownVersion, sybaseEditInputs, sybaseEditRequests, sybaseEditValid,
} from './sybaseRules';

describe('SAP ASE create', () => {
  it('shows the version with dots', () => {
    expect(shownVersion('16_0_SP04')).toBe('16.0.SP04');
  });
});

describe('SAP ASE edit', () => {
  const original = sybaseEditInputs('INTELLIGENT', { db_auth: { db_user: 'qvmon' }, backup_server: 'none' });

  it('starts from the stored user, no password and the marker for no backup server', () => {
    expect(original).toEqual({ db_user: 'qvmon', db_user_password: '', backup_server: BACKUP_NONE, switchback: 'INTELLIGENT' });
    expect(sybaseEditInputs('AUTOMATIC', { backup_server: 'ASE1_BS' }).backup_server).toBe('ASE1_BS');
  });

  it.each([
    ['nothing changed', {}, false],
    ['only the user changed', { db_user: 'monitor' }, false],
    ['a new user with its password', { db_user: 'monitor', db_user_password: 'pw' }, true],
    ['a new password', { db_user_password: 'pw' }, true],
    ['the switchback type', { switchback: 'AUTOMATIC' }, true],
    ['the backup server', { backup_server: 'ASE1_BS' }, true],
  ])('%s: valid %s', (_what, changes, valid) => {
    expect(sybaseEditValid({ ...original, ...changes }, original)).toBe(valid);
  });

  it('sends what changed: the authentication with its password, the marker as null', () => {
    const start = { ...original, backup_server: 'ASE1_BS' };
    const updates = sybaseEditRequests('node2', 'syb', { ...start, switchback: 'AUTOMATIC', db_user_password: 'pw', backup_server: BACKUP_NONE }, start);
    expect(updates).toEqual([
      { server: 'node2', tag: 'syb', property_name: 'switchback', requestBody: { switchback: 'AUTOMATIC' } },
      { server: 'node2', tag: 'syb', property_name: 'db_auth', requestBody: { db_auth: { db_user: 'qvmon', db_user_password: 'pw' } } },
      { server: 'node2', tag: 'syb', property_name: 'backup_server', requestBody: { backup_server: null } },
    ]);
    expect(sybaseEditRequests('node2', 'syb', { ...original, db_user: '', db_user_password: 'pw' }, original)).toEqual([]);
  });

  it("writes the node's first pair of empty quotes as 'None'", () => {
    expect(shownNodeMessage("Backup server changed from 'ASE1_BS' to ''. Then ''.")).toBe("Backup server changed from 'ASE1_BS' to 'None'. Then ''.");
  });
});
