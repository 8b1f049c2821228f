// The listener edit result: switchback type, both levels, and the listener and IP resource lists
// (as JSON text) when not empty.
import type { EditPropertiesResultProps } from '../../operations/kitform/types';
import { KitEditResult, type ResultValueRow } from '../shape';
import { textList } from './listenerRules';

export function ListenerEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const rows: ResultValueRow[] = [
    { property: 'switchback', labelKey: 'SwitchBackType', value: String(inputValues.switchback ?? '') },
    { property: 'protection_level', labelKey: 'Listener_protection', value: String(inputValues.protection_level ?? '') },
    { property: 'recovery_level', labelKey: 'Listener_recovery', value: String(inputValues.recovery_level ?? '') },
  ];
  for (const [property, labelKey] of [['listener', 'Listener_listeners'], ['ip_resource', 'Listener_ip_tags']]) {
    const values = textList(inputValues[property]);
    if (values.length > 0) rows.push({ property, labelKey, value: JSON.stringify(values) });
  }
  return <KitEditResult server={server} tag={tag} rows={rows} />;
}
