// The SAP ASE kit told as data: installation and data directories, instance, user and password
// on the required step; the backup server (or none) beside the tag; the tag alone when extending.
import { createElement } from 'react';
import { Message } from '../../core/i18n/Message';
import { scriptPathError } from '../../operations/kitform/fieldRules';
import type { KitShape, ShapeField } from '../shape';
import { BACKUP_NONE, NODE_BACKUP_NONE, SYBASE_ID, shownVersion } from './sybaseRules';

const directoryRule: ShapeField['rule'] = (value) => scriptPathError(value, false);
const noneText = () => createElement(Message, { id: 'Sybase_BackupServerNone', elementId: 'sybaseBackupServerNone' });

export const SYBASE_SHAPE: KitShape = {
  id: SYBASE_ID,
  name: 'SAP ASE Database',
  domId: 'sybase',
  create: {
    heading: 'Sybase_CreateMessage',
    optionsHeading: 'Sybase_CreateOptionMessage',
    confirmHeading: 'Sybase_ConfirmMessage',
    required: [
      {
        name: 'install_dir', kind: 'text', label: 'Sybase_InstallDir', tip: 'Sybase_Tips_InstallDir',
        initial: 'template', query: [], commits: true, rule: directoryRule,
      },
      {
        name: 'data_dir', kind: 'text', label: 'Sybase_DataDir', tip: 'Sybase_Tips_DataDir',
        initial: 'template', query: ['install_dir'], commits: true, rule: directoryRule,
      },
      {
        name: 'instance', kind: 'list', label: 'Sybase_Instance', tip: 'Sybase_Tips_Instance',
        choices: 'template', query: ['install_dir', 'data_dir'], emptyKey: 'Sybase_NoInstanceChoices',
      },
      { name: 'db_user', kind: 'text', label: 'Sybase_DbUser', tip: 'Sybase_Tips_DbUser' },
      {
        name: 'db_user_password', kind: 'password', label: 'Sybase_Password', tip: 'Sybase_Tips_Password',
        enabledWhen: (form) => String(form.db_user ?? '') !== '',
      },
    ],
    options: [
      {
        name: 'backup_server', kind: 'list', label: 'Sybase_BackupServer', tip: 'Sybase_Tips_BackupServer', optional: true,
        choices: 'template', query: ['install_dir', 'data_dir', 'instance', 'db_user', 'db_user_password'],
        none: BACKUP_NONE, noneIsEmpty: true, emptyKey: 'Sybase_BackupServerNotFound',
        choiceLabel: (choice) => (choice === BACKUP_NONE ? 'Sybase_BackupServerNone' : choice),
      },
    ],
    tagQuery: ['install_dir', 'data_dir', 'instance'],
    tagTip: 'Sybase_Tips_ResourceTag',
  },
  extend: { tagTip: 'Sybase_Tips_ResourceTagExtend' },
  panel: {
    header: 'Sybase_QuorvaneResourceConfiguration',
    rows: [
      { label: 'Sybase_DbUser', tip: 'Sybase_DbUserInfo', value: 'db_auth.db_user' },
      { label: 'Sybase_Instance', tip: 'Sybase_InstanceInfo', value: 'instance' },
      {
        label: 'Sybase_BackupServer', tip: 'Sybase_BackupServerInfo',
        value: ({ properties }) => {
          const backup = properties.backup_server;
          return backup === NODE_BACKUP_NONE || backup == null || backup === '' ? noneText() : String(backup);
        },
      },
      { label: 'Sybase_InstallDir', tip: 'Sybase_InstallDirInfo', value: 'install_dir' },
      { label: 'Sybase_DataDir', tip: 'Sybase_DataDirInfo', value: 'data_dir' },
      { label: 'Sybase_RunDir', tip: 'Sybase_RunDirInfo', value: 'run_dir' },
      { label: 'Sybase_Profile', tip: 'Sybase_ProfileInfo', value: 'profile' },
      { label: 'Sybase_OsUser', tip: 'Sybase_OsUserInfo', value: 'os_user' },
      { label: 'Sybase_Version', tip: 'Sybase_VersionInfo', value: ({ properties }) => shownVersion(properties.version) },
    ],
  },
};
