// The SAP ASE edit result: the node's message with an empty backup server written as 'None',
// then the switchback type (not on the single-server edition), the user, the password only as
// "********" when one was entered, and the backup server.
import { useMessageText } from '../../core/i18n/useMessageText';
import { useAppSelector } from '../../core/store/hooks';
import { isQVSOLO } from '../../core/store/qv/qvSelectors';
import type { EditPropertiesResultProps } from '../../operations/kitform/types';
import { HIDDEN_SECRET, KitEditResult, type ResultValueRow } from '../shape';
import { BACKUP_NONE, shownNodeMessage } from './sybaseRules';

export function SybaseEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const solo = useAppSelector(isQVSOLO);
  const msg = useMessageText();
  const backup = inputValues.backup_server;
  const rows: ResultValueRow[] = [
    ...(solo ? [] : [{ property: 'switchback', labelKey: 'SwitchBackType', value: String(inputValues.switchback ?? '') }]),
    { property: 'db_user', labelKey: 'Sybase_DbUser', value: String(inputValues.db_user ?? '') },
    ...(inputValues.db_user_password ? [{ property: 'db_user_password', labelKey: 'Sybase_Password', value: HIDDEN_SECRET }] : []),
    {
      property: 'backup_server', labelKey: 'Sybase_BackupServer',
      value: backup === BACKUP_NONE || !backup ? msg('Sybase_BackupServerNone') : String(backup),
    },
  ];
  return <KitEditResult server={server} tag={tag} rows={rows} messageLine={shownNodeMessage} />;
}
