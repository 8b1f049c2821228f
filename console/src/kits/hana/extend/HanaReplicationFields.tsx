// The extend form's replication settings: for each other server holding the database, the
// replication mode and operation mode towards the new server.
import Box from '@mui/material/Box';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { FieldRow, SummaryLine } from '../../shape';
import { OPERATION_MODES, REPLICATION_MODES, capitalised, type ReplicationInfo } from '../hanaRules';

const infoOf = (value: unknown): ReplicationInfo => (value && typeof value === 'object' ? value as ReplicationInfo : {});

export function HanaReplicationFields({ templateTag }: { templateTag: string }) {
  const { entry, targetServer, disabled } = useExtendKitEntry(templateTag);
  const { setFields } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const info = infoOf(entry.system_replication_info);
  const set = (server: string, field: 'replication_mode' | 'operation_mode', value: string) =>
    setFields({ system_replication_info: { ...info, [server]: { ...info[server], [field]: value } } });
  const toggle = (server: string, field: 'replication_mode' | 'operation_mode', choices: readonly string[], label: string, tip: string) => {
    const id = `hanaExtend-${templateTag}-${server}-${field}`;
    return (
      <FieldRow labelKey={label} tipKey={tip} id={id}>
        <ToggleButtonGroup id={id} exclusive size="small" value={info[server]?.[field]} disabled={disabled}
          onChange={(_event, value: string | null) => { if (value) set(server, field, value); }}>
          {choices.map((choice) => <ToggleButton key={choice} value={choice}>{choice.toUpperCase()}</ToggleButton>)}
        </ToggleButtonGroup>
      </FieldRow>
    );
  };
  return (
    <Box>
      {Object.keys(info).map((server) => (
        <Box key={server} className="hanaReplicationSettings" data-server={server} sx={{ mt: 1 }}>
          <Typography sx={{ fontWeight: 'bold' }}>
            <Message id="HanaSystemReplicationInfo" values={{ targetServer, server }} />
          </Typography>
          {toggle(server, 'replication_mode', REPLICATION_MODES, 'HanaReplicationMode', 'HanaTipsReplicationMode')}
          {toggle(server, 'operation_mode', OPERATION_MODES, 'HanaOperationMode', 'HanaTipsOperationMode')}
        </Box>
      ))}
    </Box>
  );
}

export function HanaReplicationSummary({ templateTag }: { templateTag: string }) {
  const { entry, targetServer } = useExtendKitEntry(templateTag);
  const info = infoOf(entry?.system_replication_info);
  return (
    <>
      {Object.keys(info).map((server) => (
        <Box key={server}>
          <SummaryLine labelKey="HanaReplicationModeWithServers" labelValues={{ targetServer, server }}
            id={`hanaConfirm-${templateTag}-${server}-replication_mode`} value={capitalised(info[server]?.replication_mode ?? '')} />
          <SummaryLine labelKey="HanaOperationModeWithServers" labelValues={{ targetServer, server }}
            id={`hanaConfirm-${templateTag}-${server}-operation_mode`} value={capitalised(info[server]?.operation_mode ?? '')} />
        </Box>
      ))}
    </>
  );
}
