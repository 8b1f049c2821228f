// The SAP MaxDB properties panel: program directory, instance, database user, XUSER key.
import { PropertyTable, UnexpectedProperties, isRecordOf } from '../../databases/PropertyTable';
import { SAPDB_ID } from '../sapdbRules';

const ROWS = [
  ['program_dir', 'SapdbProgramDir', 'SapdbTipsProgramDir'],
  ['instance', 'SapdbInstance', 'SapdbTipsInstance'],
  ['db_user', 'SapdbDbUser', 'SapdbTipsDbUser'],
  ['xuser_key', 'SapdbXuserKey', 'SapdbTipsXuserKey'],
] as const;

export function SapdbPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isRecordOf(kitProperties, SAPDB_ID)) return <UnexpectedProperties id="sapdbUnexpectedProperties" record={kitProperties} />;
  const rows = ROWS.map(([name, labelKey, tipKey]) => ({ name, labelKey, tipKey, value: String(kitProperties[name] ?? '') }));
  return <PropertyTable id="sapdbPropertiesPanel" headingKey="SapdbConfiguration" rows={rows} />;
}
