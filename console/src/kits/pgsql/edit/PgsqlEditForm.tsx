// The PostgreSQL edit form: the switchback type and the database user, which takes the focus.
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { EditRow } from '../../databases/EditRow';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export default function PgsqlEditForm({ server, tag, inputValues, setInputValues }: EditPropertiesFormProps) {
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]);

  useEffect(() => {
    if (!record) return;
    setInputValues({ switchback: text(record.switchback), db_user: text((record.kit_properties as Record<string, unknown> | undefined)?.db_user) });
    // Once per resource shown.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [record]);

  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="Pgsql_Prop_EnterProperties" /></Typography>
      {!solo && (
        <SwitchbackSelector showValues value={text(inputValues.switchback)}
          onChange={(switchback) => setInputValues({ ...inputValues, switchback })} />
      )}
      <EditRow id="pgsql_db_user" labelKey="Pgsql_Prop_DB_User" tipKey="Pgsql_Prop_Tips_DB_User">
        <TextField id="pgsql_db_user" size="small" fullWidth autoFocus value={text(inputValues.db_user)}
          onChange={(event) => setInputValues({ ...inputValues, db_user: event.target.value.trim() })} />
      </EditRow>
    </>
  );
}
