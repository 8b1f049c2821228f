// The listener panel: file, path, both levels, version and user, then one row per protected listener.
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { PanelListRows, PanelRow, UnexpectedProperties, isKitRecord } from '../shape';
import { LISTENER_ID, textList } from './listenerRules';

const ROWS: [label: string, property: string][] = [
  ['Listener_ConfigFile', 'config_file'], ['Listener_Executable_Path', 'exe_dir'], ['Listener_protection', 'protection_level'],
  ['Listener_recovery', 'recovery_level'], ['Listener_ToolVersion', 'version'], ['Listener_User', 'user'],
];

export function ListenerPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isKitRecord(LISTENER_ID, kitProperties)) return <UnexpectedProperties properties={kitProperties} />;
  return (
    <Paper variant="outlined" id="listenerProperties" sx={{ p: 1 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 'bold' }}><Message id="Listener_Configuration" elementId="listenerPropertiesHeader" /></Typography>
      <Table size="small">
        <TableBody>
          {ROWS.map(([label, property]) => (
            <PanelRow key={property} label={label} tip="Listener_PropertyInfo" id={`listenerProperty_${property}`}>
              {String(kitProperties[property] ?? '')}
            </PanelRow>
          ))}
          <PanelListRows label="Listener_ProtectedListeners" id="listenerProperty_listener" entries={textList(kitProperties.listener)} />
        </TableBody>
      </Table>
    </Paper>
  );
}
