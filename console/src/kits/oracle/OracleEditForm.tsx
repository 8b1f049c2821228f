// The Oracle database edit form: the switchback type and the database authentication (user,
// password, role), which can be changed only while the resource is in service on this server.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../operations/kitform/types';
import { editPropertiesActions } from '../../operations/properties/editPropertiesSlice';
import { FieldRow } from '../shape';
import { ORACLE_ROLES, inService, oracleEditInputs, withEditedUser } from './oracleRules';

type ResourceRecord = { state?: string; switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

export function OracleEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as ResourceRecord;
  const editable = inService(record?.state);

  // Once per resource: its current values are both the original and the input values.
  useEffect(() => {
    const start = oracleEditInputs(record?.state, record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const user = String(inputValues.db_user ?? '');
  const password = String(inputValues.db_user_password ?? '');
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="Oracle_EnterProperties" /></Typography>
      {!solo && (
        <FieldRow labelKey="SwitchBackType" id="oracleEdit_switchback">
          <SwitchbackSelector showValues value={String(inputValues.switchback ?? '')} onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
        </FieldRow>
      )}
      <FieldRow labelKey="Oracle_OracleDatabaseUser" tipKey="Oracle_Tips_EditUsername" id="oracleEdit_db_user">
        <TextField
          id="oracleEdit_db_user"
          fullWidth
          size="small"
          autoComplete="off"
          value={user}
          disabled={!editable}
          onChange={(event) => setInputValues(withEditedUser(inputValues, event.target.value))}
        />
      </FieldRow>
      <FieldRow labelKey="Oracle_Password" tipKey="Oracle_Tips_Password" id="oracleEdit_db_user_password">
        <TextField
          id="oracleEdit_db_user_password"
          type="password"
          autoComplete="new-password"
          fullWidth
          size="small"
          value={password}
          disabled={!editable || user === ''}
          error={user !== '' && password === ''}
          helperText={user !== '' && password === '' ? msg('NotEntered') : undefined}
          onChange={(event) => setInputValues({ ...inputValues, db_user_password: event.target.value })}
        />
      </FieldRow>
      <FieldRow labelKey="Oracle_OracleDatabaseUserRole" tipKey="Oracle_OracleDatabaseUserRoleInfo" id="oracleEdit_db_user_role">
        <TextField
          id="oracleEdit_db_user_role"
          select
          fullWidth
          size="small"
          value={String(inputValues.db_user_role ?? '')}
          disabled={!editable || user === ''}
          onChange={(event) => setInputValues({ ...inputValues, db_user_role: event.target.value })}
          slotProps={{ select: { inputProps: { 'aria-labelledby': 'oracleEdit_db_user_roleLabel' } } }}
        >
          {ORACLE_ROLES.map((role) => <MenuItem key={role} value={role}>{role}</MenuItem>)}
        </TextField>
      </FieldRow>
      <Alert id={editable ? 'oracleEditInfo' : 'oracleEditNotInService'} severity="warning" sx={{ mt: 2 }}>
        <AlertTitle><Message id="Important" elementId="oracleEditImportant" /></AlertTitle>
        <Message id={editable ? 'Oracle_UserNameEditInfo' : 'Oracle_WarningCannotEditAuth'} />
      </Alert>
    </>
  );
}
