// The Oracle database edit form: the switchback type and the database authentication (user,
// password, role), which can be changed only while the resource is in service on this server.
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import { useMessageText } from '../../core/i18n/useMessageText';
import type { EditPropertiesFormProps } from '../../operations/kitform/types';
import { FieldRow } from '../shape';
import { CredentialEditFrame, CredentialField, useCredentialEditStart } from '../shape/edit/CredentialEditParts';
import { ORACLE_ROLES, oracleEditInputs, withEditedUser } from './oracleRules';

export function OracleEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const msg = useMessageText();
  const { editable } = useCredentialEditStart(server, tag, setInputValues,
    (record) => oracleEditInputs(record?.state, record?.switchback, record?.kit_properties));

  const user = String(inputValues.db_user ?? '');
  const password = String(inputValues.db_user_password ?? '');
  return (
    <CredentialEditFrame
      idPrefix="oracleEdit"
      introKey="Oracle_EnterProperties"
      inputValues={inputValues}
      setInputValues={setInputValues}
      editable={editable}
      infoKey="Oracle_UserNameEditInfo"
      notInServiceKey="Oracle_WarningCannotEditAuth"
    >
      <CredentialField
        id="oracleEdit_db_user"
        labelKey="Oracle_OracleDatabaseUser"
        tipKey="Oracle_Tips_EditUsername"
        value={user}
        disabled={!editable}
        onChange={(value) => setInputValues(withEditedUser(inputValues, value))}
      />
      <CredentialField
        id="oracleEdit_db_user_password"
        labelKey="Oracle_Password"
        tipKey="Oracle_Tips_Password"
        secret
        value={password}
        disabled={!editable || user === ''}
        missingText={user !== '' && password === '' ? msg('NotEntered') : undefined}
        onChange={(value) => setInputValues({ ...inputValues, db_user_password: value })}
      />
      <FieldRow labelKey="Oracle_OracleDatabaseUserRole" tipKey="Oracle_OracleDatabaseUserRoleInfo" id="oracleEdit_db_user_role">
        <TextField
          id="oracleEdit_db_user_role"
          select
          fullWidth
          size="small"
          value={String(inputValues.db_user_role ?? '')}
          disabled={!editable || user === ''}
          onChange={(event) => setInputValues({ ...inputValues, db_user_role: event.target.value })}
          slotProps={{ select: { labelId: 'oracleEdit_db_user_roleLabel' } }}
        >
          {ORACLE_ROLES.map((role) => <MenuItem key={role} value={role}>{role}</MenuItem>)}
        </TextField>
      </FieldRow>
    </CredentialEditFrame>
  );
}
