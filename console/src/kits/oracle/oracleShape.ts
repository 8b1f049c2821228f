// The Oracle database kit told as data: the SID on the required step; user, password and the
// listener the database depends on beside the tag; the tag alone (not editable) when extending.
import type { KitShape } from '../shape';
import { ORACLE_ID } from './oracleRules';

const sidOf = (form: Record<string, unknown>) => ({ Oracle_SID: String(form.sid ?? '') });

export const ORACLE_SHAPE: KitShape = {
  id: ORACLE_ID,
  name: 'Oracle Database',
  domId: 'oracle',
  create: {
    heading: 'Oracle_CreateMessage',
    optionsHeading: 'Oracle_CreateOptionMessage',
    confirmHeading: 'Oracle_ConfirmMessage',
    required: [
      { name: 'sid', kind: 'list', label: 'Oracle_SID', tip: 'Oracle_Tips_SID', choices: 'template', query: [], emptyKey: 'Oracle_NoSidChoices' },
    ],
    options: [
      { name: 'username', kind: 'text', label: 'Oracle_Username', tip: 'Oracle_Tips_Username', tipValues: sidOf, optional: true },
      {
        name: 'password', kind: 'password', label: 'Oracle_Password', tip: 'Oracle_Tips_Password', optional: true,
        enabledWhen: (form) => String(form.username ?? '') !== '',
      },
      {
        name: 'listener', kind: 'list', label: 'Oracle_Dependency_Listener', tip: 'Oracle_Tips_Dependency_Listener',
        tipValues: (form, server) => ({ ...sidOf(form), server }),
        choices: 'template', query: [], preselect: 'last', emptyKey: 'Oracle_NoListenerChoices', optional: true,
      },
    ],
    tagQuery: ['sid'],
    tagTip: 'Oracle_Tips_ResourceTag',
  },
  extend: { tagReadOnly: true, tagTip: 'Oracle_Tips_OracleResourceTagExtend' },
  panel: {
    header: 'Oracle_QuorvaneResourceConfiguration',
    rows: [
      { label: 'Oracle_OracleHome', tip: 'Oracle_OracleHomeInfo', value: 'oracle_home' },
      { label: 'Oracle_OracleSid', tip: 'Oracle_OracleSidInfo', value: 'oracle_sid' },
      { label: 'Oracle_OracleUser', tip: 'Oracle_OracleUserInfo', value: 'user' },
      { label: 'Oracle_OracleGroup', tip: 'Oracle_OracleGroupInfo', value: 'group' },
      { label: 'Oracle_OracleDatabaseUser', tip: 'Oracle_OracleDatabaseUserInfo', value: 'db_auth.db_user' },
      { label: 'Oracle_OracleDatabaseUserRole', tip: 'Oracle_OracleDatabaseUserRoleInfo', value: 'db_auth.db_user_role' },
      { label: 'Oracle_OracleVersion', tip: 'Oracle_OracleVersionInfo', value: 'version' },
      { label: 'Oracle_OracleUtility', tip: 'Oracle_OracleUtilityInfo', value: 'utility' },
    ],
  },
};
