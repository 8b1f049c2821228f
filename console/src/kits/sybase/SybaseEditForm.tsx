// The SAP ASE edit form: the switchback type, and the database user, its password and the backup
// server, which can be changed only while the resource is in service on this server.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../operations/kitform/types';
import { editPropertiesActions, editPropertiesSelector } from '../../operations/properties/editPropertiesSlice';
import { getSybaseBackupServerChoicesEdit } from '../../operations/properties/editPropertiesThunks';
import { FieldRow, ShapeInput } from '../shape';
import { BACKUP_NONE, inService, printableAscii, sybaseEditInputs } from './sybaseRules';

type ResourceRecord = { state?: string; switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

export function SybaseEditForm({ server, tag, inputValues, originalValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as ResourceRecord;
  const { choices, loading } = useAppSelector(editPropertiesSelector);
  const editable = inService(record?.state);

  useEffect(() => {
    const start = sybaseEditInputs(record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    if (inService(record?.state)) void dispatch(getSybaseBackupServerChoicesEdit({ server, res: tag }));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const user = String(inputValues.db_user ?? '');
  const password = String(inputValues.db_user_password ?? '');
  const userChanged = user !== String(originalValues.db_user ?? '');
  const offered = choices.loaded ? [BACKUP_NONE, ...choices.sybaseBackupServer.map(String)] : undefined;
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="Sybase_EnterProperties" /></Typography>
      {!solo && (
        <FieldRow labelKey="SwitchBackType" id="sybaseEdit_switchback">
          <SwitchbackSelector showValues value={String(inputValues.switchback ?? '')} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
        </FieldRow>
      )}
      <FieldRow labelKey="Sybase_DbUser" tipKey="Sybase_Tips_EditUser" id="sybaseEdit_db_user">
        <TextField
          id="sybaseEdit_db_user"
          fullWidth
          size="small"
          autoComplete="off"
          value={user}
          disabled={!editable}
          onChange={(event) => setInputValues({ ...inputValues, db_user: printableAscii(event.target.value) })}
        />
      </FieldRow>
      <FieldRow labelKey="Sybase_Password" tipKey="Sybase_EditPasswordInfo" id="sybaseEdit_db_user_password">
        <TextField
          id="sybaseEdit_db_user_password"
          type="password"
          autoComplete="new-password"
          fullWidth
          size="small"
          value={password}
          disabled={!editable || user === ''}
          error={userChanged && password === ''}
          helperText={userChanged && password === '' ? msg('Sybase_PasswordRequired') : undefined}
          onChange={(event) => setInputValues({ ...inputValues, db_user_password: event.target.value })}
        />
      </FieldRow>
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
      <Alert id={editable ? 'sybaseEditInfo' : 'sybaseEditNotInService'} severity="warning" sx={{ mt: 2 }}>
        <AlertTitle><Message id="Important" elementId="sybaseEditImportant" /></AlertTitle>
        <Message id={editable ? 'Sybase_UserNameEditInfo' : 'Sybase_OutOfServiceWarning'} />
      </Alert>
    </>
  );
}
