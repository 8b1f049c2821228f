// The PostgreSQL properties panel: twelve rows, the OS service only when the node reports one.
import { PropertyTable, UnexpectedProperties, isRecordOf, type PropertyRow } from '../../databases/PropertyTable';
import { PGSQL_ID } from '../pgsqlRules';

const ROWS: [name: string, suffix: string][] = [
  ['exe_dir', 'Exe_Dir'], ['client_exe_name', 'Client_Exe_Name'], ['admin_exe_name', 'Admin_Exe_Name'], ['os_user', 'OS_User'],
  ['db_user', 'DB_User'], ['bind_setting', 'Bind_Setting'], ['log_file', 'Log_File'], ['version', 'Version'],
  ['data_dir', 'Data_Dir'], ['socket', 'Socket'], ['port', 'Port'], ['os_daemon', 'OS_Daemon'],
];

export function pgsqlPropertyRows(record: Record<string, unknown>): PropertyRow[] {
  return ROWS.filter(([name]) => name !== 'os_daemon' || record.os_daemon !== undefined).map(([name, suffix]) => ({
    name, labelKey: `Pgsql_Prop_${suffix}`, tipKey: `Pgsql_Prop_Tips_${suffix}`, value: String(record[name] ?? ''),
  }));
}

export function PgsqlPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isRecordOf(kitProperties, PGSQL_ID)) return <UnexpectedProperties id="pgsqlUnexpectedProperties" record={kitProperties} />;
  return <PropertyTable id="pgsqlPropertiesPanel" headingKey="Pgsql_Prop_Configuration" rows={pgsqlPropertyRows(kitProperties)} />;
}
