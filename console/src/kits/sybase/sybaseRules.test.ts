import { describe, expect, it } from 'vitest';
import {
  BACKUP_NONE, keptBackupServer, shownNodeMessage, shownVersion, sybaseEditInputs, sybaseEditRequests, sybaseEditValid, sybaseFields,
} from './sybaseRules';

const required = { install_dir: '/opt/sap', data_dir: '/opt/sap/data', instance: 'ASE1', db_user: 'qvmon', db_user_password: 'pw' };

describe('SAP ASE create', () => {
  it.each([
    ['the none marker is never sent', BACKUP_NONE, undefined],
    ['nothing chosen', '', undefined],
    ['a backup server', 'ASE1_BS', 'ASE1_BS'],
  ])('%s', (_what, backup, sent) => {
    const fields = sybaseFields({ ...required, backup_server: backup, tag: 'sybase-ASE1', switchback: 'INTELLIGENT', arkId: {} });
    expect(fields.backup_server).toBe(sent);
    expect('backup_server' in fields).toBe(sent !== undefined);
    expect(fields).toMatchObject({ ...required, tag: 'sybase-ASE1', switchback: 'INTELLIGENT' });
    expect(fields).not.toHaveProperty('arkId');
  });

  it.each([
    [BACKUP_NONE, ['ASE1_BS'], BACKUP_NONE],
    ['ASE1_BS', ['ASE0_BS', 'ASE1_BS'], 'ASE1_BS'],
    ['ASE1_BS', ['ASE2_BS'], 'ASE2_BS'],
    ['ASE1_BS', [], ''],
  ])('keeps %s among %j as %s', (current, choices, kept) => {
    expect(keptBackupServer(current, choices)).toBe(kept);
  });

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
