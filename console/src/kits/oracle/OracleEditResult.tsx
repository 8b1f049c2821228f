// The Oracle database edit result: the switchback type (not on the single-server edition), the
// database user, the password only as "********" and the role.
import { useAppSelector } from '../../core/store/hooks';
import { isQVSOLO } from '../../core/store/qv/qvSelectors';
import type { EditPropertiesResultProps } from '../../operations/kitform/types';
import { HIDDEN_SECRET, KitEditResult, type ResultValueRow } from '../shape';

export function OracleEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const solo = useAppSelector(isQVSOLO);
  const rows: ResultValueRow[] = [
    ...(solo ? [] : [{ property: 'switchback', labelKey: 'SwitchBackType', value: String(inputValues.switchback ?? '') }]),
    { property: 'db_user', labelKey: 'Oracle_OracleDatabaseUser', value: String(inputValues.db_user ?? '') },
    { property: 'db_user_password', labelKey: 'Oracle_Password', value: inputValues.db_user_password ? HIDDEN_SECRET : '' },
    { property: 'db_user_role', labelKey: 'Oracle_OracleDatabaseUserRole', value: String(inputValues.db_user_role ?? '') },
  ];
  return <KitEditResult server={server} tag={tag} rows={rows} />;
}
