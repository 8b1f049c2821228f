// The IBM MQ properties panel: eight rows, the logging level by its name.
import { PropertyTable, UnexpectedProperties, isRecordOf } from '../../databases/PropertyTable';
import { MQ_ID, MQ_LOG_LEVELS } from '../mqRules';

const ROWS = [
  ['queue_manager', 'MqQueueManager', 'MqTipsQueueManager'],
  ['protect_listener', 'MqManageListener', 'MqTipsManageListener'],
  ['test_queue', 'MqTestQueue', 'MqTipsTestQueue'],
  ['log_level', 'MqLoggingLevel', 'MqTipsLoggingLevel'],
  ['immediate_stop_timeout', 'MqImmediateStopTimeout', 'MqTipsImmediateStopTimeout'],
  ['preemptive_stop_timeout', 'MqPreemptiveStopTimeout', 'MqTipsPreemptiveStopTimeout'],
  ['channel', 'MqServerConnectionChannel', 'MqTipsServerConnectionChannel'],
  ['cmd_server_protection_level', 'MqCommandServerProtectionLevel', 'MqTipsCommandServerProtectionLevel'],
] as const;

const shown = (name: string, value: unknown) =>
  name === 'log_level' ? (MQ_LOG_LEVELS.find((level) => level.value === String(value))?.label ?? String(value ?? '')) : String(value ?? '');

export function MqPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isRecordOf(kitProperties, MQ_ID)) return <UnexpectedProperties id="mqUnexpectedProperties" record={kitProperties} />;
  const rows = ROWS.map(([name, labelKey, tipKey]) => ({ name, labelKey, tipKey, value: shown(name, kitProperties[name]) }));
  return <PropertyTable id="mqPropertiesPanel" headingKey="MqConfiguration" rows={rows} />;
}
