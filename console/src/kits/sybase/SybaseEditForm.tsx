// The SAP ASE edit form: the switchback type, and the database user, its password and the backup
// server, which can be changed only while the resource is in service on this server.
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import type { EditPropertiesFormProps } from '../../operations/kitform/types';
import { editPropertiesSelector } from '../../operations/properties/editPropertiesSlice';
import { getSybaseBackupServerChoicesEdit } from '../../operations/properties/editPropertiesThunks';
import { FieldRow, ShapeInput } from '../shape';
import { CredentialEditFrame, CredentialField, credentialsEditable, useCredentialEditStart } from '../shape/edit/CredentialEditParts';
import { BACKUP_NONE, printableAscii, sybaseEditInputs } from './sybaseRules';

export function SybaseEditForm({ server, tag, inputValues, originalValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { choices, loading } = useAppSelector(editPropertiesSelector);
  const { editable } = useCredentialEditStart(server, tag, setInputValues,
    (record) => sybaseEditInputs(record?.switchback, record?.kit_properties),
    (record) => {
      if (credentialsEditable(record?.state)) void dispatch(getSybaseBackupServerChoicesEdit({ server, res: tag }));
    });

  const user = String(inputValues.db_user ?? '');
  const password = String(inputValues.db_user_password ?? '');
  const userChanged = user !== String(originalValues.db_user ?? '');
  const offered = choices.loaded ? [BACKUP_NONE, ...choices.sybaseBackupServer.map(String)] : undefined;
  return (
    <CredentialEditFrame
      idPrefix="sybaseEdit"
      introKey="Sybase_EnterProperties"
      inputValues={inputValues}
      setInputValues={setInputValues}
      editable={editable}
      infoKey="Sybase_UserNameEditInfo"
      notInServiceKey="Sybase_OutOfServiceWarning"
    >
      <CredentialField
        id="sybaseEdit_db_user"
        labelKey="Sybase_DbUser"
        tipKey="Sybase_Tips_EditUser"
        value={user}
        disabled={!editable}
        onChange={(value) => setInputValues({ ...inputValues, db_user: printableAscii(value) })}
      />
      <CredentialField
        id="sybaseEdit_db_user_password"
        labelKey="Sybase_Password"
        tipKey="Sybase_EditPasswordInfo"
        secret
        value={password}
        disabled={!editable || user === ''}
        missingText={userChanged && password === '' ? msg('Sybase_PasswordRequired') : undefined}
        onChange={(value) => setInputValues({ ...inputValues, db_user_password: value })}
      />
      <FieldRow labelKey="Sybase_BackupServer" tipKey="Sybase_Tips_BackupServer" id="sybaseEdit_backup_server">
        <ShapeInput
          field={{
            name: 'backup_server', kind: 'list', label: 'Sybase_BackupServer',
            choiceLabel: (choice) => (choice === BACKUP_NONE ? 'Sybase_BackupServerNone' : choice),
          }}
          id="sybaseEdit_backup_server"
          value={String(inputValues.backup_server ?? BACKUP_NONE)}
          choices={offered ?? [String(inputValues.backup_server ?? BACKUP_NONE)]}
          loading={loading > 0}
          disabled={!editable || offered === undefined}
          onChange={(backup) => setInputValues({ ...inputValues, backup_server: String(backup) })}
        />
      </FieldRow>
    </CredentialEditFrame>
  );
}
