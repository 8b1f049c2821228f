// The DRBD extend form: the tag (fixed, the same on every server), the target disk, and one
// replication panel per server that already holds the resource; and its confirm summary.
import Accordion from '@mui/material/Accordion';
import AccordionDetails from '@mui/material/AccordionDetails';
import AccordionSummary from '@mui/material/AccordionSummary';
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import FormHelperText from '@mui/material/FormHelperText';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { useMessageSourceText } from '../../../operations/kitform/MessageSourceText';
import type { KitExtendFormValue, MessageSource } from '../../../operations/kitform/types';
import { ExtendTextRow } from '../../shape/ExtendTextRow';
import { FieldRow, SummaryLine } from '../../shape/FieldRow';
import { replicationErrorFields, replicationInfoOf, type DrbdExtendChoices, type ReplicationEntry } from '../drbdExtend';
import { DRBD_NAME, REPLICATION_MODES, replicationModeKey } from '../drbdRules';

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const choicesOf = (entry: KitExtendFormValue) => (entry.choices ?? {}) as unknown as Partial<DrbdExtendChoices>;

function ServerArrow({ from, to }: { from: string; to: string }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: { xs: 'column', sm: 'row' }, alignItems: 'center', gap: 1 }}>
      <span>{from}</span>
      <ArrowForwardIcon fontSize="small" aria-hidden="true" sx={{ display: { xs: 'none', sm: 'inline-block' } }} />
      <ArrowDownwardIcon fontSize="small" aria-hidden="true" sx={{ display: { xs: 'inline-block', sm: 'none' } }} />
      <span>{to}</span>
    </Box>
  );
}

function ErrorText({ id, errors }: { id: string; errors: MessageSource[] | undefined }) {
  const sourceText = useMessageSourceText();
  return errors?.length ? <FormHelperText error id={id}>{sourceText(errors)}</FormHelperText> : null;
}

function ReplicationPanel({ templateTag, server, target }: { templateTag: string; server: string; target: string }) {
  const msg = useMessageText();
  const { entry, disabled } = useExtendKitEntry(templateTag);
  const { setFields, clearFieldErrors } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const info = replicationInfoOf(entry);
  const current: ReplicationEntry = info[server] ?? { replication_path: '', replication_mode: '' };
  const paths = choicesOf(entry).replication_path?.[server] ?? [];
  const modes = choicesOf(entry).replication_mode?.length ? choicesOf(entry).replication_mode ?? [] : [...REPLICATION_MODES];
  const idBase = `drbdExtend-${templateTag}-${server}`;
  const change = (changes: Partial<ReplicationEntry>) => {
    clearFieldErrors(replicationErrorFields(server));
    setFields({ replication_info: { ...info, [server]: { ...current, ...changes } } });
  };
  const [pathField, modeField] = replicationErrorFields(server);
  return (
    <Accordion defaultExpanded disableGutters className="drbdReplicationPanel" data-server={server}>
      <AccordionSummary expandIcon={<ExpandMoreIcon />} aria-controls={`${idBase}-content`} id={`${idBase}-header`}>
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, flexWrap: 'wrap' }}>
          <Typography sx={{ fontWeight: 'bold' }}><Message id="DrbdReplicationInformation" elementId={`${idBase}-title`} /></Typography>
          <ServerArrow from={server} to={target} />
        </Box>
      </AccordionSummary>
      <AccordionDetails id={`${idBase}-content`}>
        <FieldRow labelKey="DrbdReplicationPath" id={`${idBase}-path`}>
          <TextField
            id={`${idBase}-path`}
            select
            fullWidth
            size="small"
            value={paths.includes(current.replication_path) ? current.replication_path : ''}
            disabled={disabled || paths.length === 0}
            error={paths.length === 0 || current.replication_path === '' || Boolean(entry.errors?.[pathField]?.length)}
            onChange={(event) => change({ replication_path: event.target.value })}
          >
            {paths.map((path) => <MenuItem key={path} value={path}>{path}</MenuItem>)}
          </TextField>
          {paths.length === 0 ? (
            <FormHelperText error id={`${idBase}-pathEmpty`}>{msg('DrbdNoReplicationPath')}</FormHelperText>
          ) : current.replication_path === '' ? (
            <FormHelperText error id={`${idBase}-pathRequired`}>{msg('ValueIsRequired')}</FormHelperText>
          ) : null}
          <ErrorText id={`${idBase}-pathError`} errors={entry.errors?.[pathField]} />
        </FieldRow>
        <FieldRow labelKey="DrbdReplicationType" id={`${idBase}-mode`}>
          <ToggleButtonGroup
            id={`${idBase}-mode`}
            exclusive
            size="small"
            value={current.replication_mode || 'Asynchronous'}
            disabled={disabled}
            onChange={(_event, value: string | null) => {
              if (value) change({ replication_mode: value });
            }}
          >
            {modes.map((mode) => <ToggleButton key={mode} value={mode}>{msg(replicationModeKey(mode))}</ToggleButton>)}
          </ToggleButtonGroup>
          <ErrorText id={`${idBase}-modeError`} errors={entry.errors?.[modeField]} />
        </FieldRow>
      </AccordionDetails>
    </Accordion>
  );
}

export function ExtendForm({ templateTag }: { templateTag: string }) {
  const msg = useMessageText();
  const { entry, targetServer, disabled } = useExtendKitEntry(templateTag);
  const { setFields, clearFieldErrors } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const idBase = `drbdExtend-${templateTag}`;
  const devices = choicesOf(entry).device ?? [];
  const device = text(entry.device);
  return (
    <Box className="drbdExtendForm" data-tag={templateTag}>
      <ExtendTextRow
        id={`${idBase}-tag`} labelKey="ResourceTag" labelValues={{ resource: DRBD_NAME }} tipKey="DrbdExtendTipsDrbdResourceTag"
        value={entry.targetTag} disabled
      >
        {entry.targetTag === '' && <FormHelperText error id={`${idBase}-tagEmpty`}>{msg('DrbdNoExtendTipsDrbdResourceTag')}</FormHelperText>}
      </ExtendTextRow>
      <FieldRow labelKey="DrbdTargetDisk" id={`${idBase}-device`}>
        <TextField
          id={`${idBase}-device`}
          select
          fullWidth
          size="small"
          value={devices.includes(device) ? device : ''}
          disabled={disabled || devices.length === 0}
          error={device === '' || Boolean(entry.errors?.device?.length)}
          onChange={(event) => {
            clearFieldErrors(['device']);
            setFields({ device: event.target.value });
          }}
        >
          {devices.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
        </TextField>
        {devices.length === 0 ? (
          <FormHelperText error id={`${idBase}-deviceEmpty`}>{msg('DrbdNoTargetDiskChoices')}</FormHelperText>
        ) : device === '' ? (
          <FormHelperText error id={`${idBase}-deviceRequired`}>{msg('ValueIsRequired')}</FormHelperText>
        ) : null}
        <ErrorText id={`${idBase}-deviceError`} errors={entry.errors?.device} />
      </FieldRow>
      {Object.keys(replicationInfoOf(entry)).map((server) => (
        <ReplicationPanel key={server} templateTag={templateTag} server={server} target={targetServer} />
      ))}
    </Box>
  );
}

export function ExtendSummary({ templateTag }: { templateTag: string }) {
  const msg = useMessageText();
  const { entry, targetServer } = useExtendKitEntry(templateTag);
  if (!entry) return null;
  const idBase = `drbdExtendConfirm-${templateTag}`;
  return (
    <Box className="drbdExtendSummary" data-tag={templateTag}>
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: DRBD_NAME }} id={`${idBase}-tag`} value={entry.targetTag} />
      <SummaryLine labelKey="DrbdTargetDisk" id={`${idBase}-device`} value={text(entry.device)} />
      {Object.entries(replicationInfoOf(entry)).map(([server, info]) => (
        <Accordion key={server} defaultExpanded disableGutters className="drbdReplicationSummary" data-server={server}>
          <AccordionSummary expandIcon={<ExpandMoreIcon />} aria-controls={`${idBase}-${server}-content`} id={`${idBase}-${server}-header`}>
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, flexWrap: 'wrap' }}>
              <Typography sx={{ fontWeight: 'bold' }}>{msg('DrbdReplicationInformation')}</Typography>
              <ServerArrow from={server} to={targetServer} />
            </Box>
          </AccordionSummary>
          <AccordionDetails id={`${idBase}-${server}-content`}>
            <SummaryLine labelKey="DrbdReplicationPath" id={`${idBase}-${server}-path`} value={info.replication_path} />
            <SummaryLine labelKey="DrbdReplicationType" id={`${idBase}-${server}-mode`} value={msg(replicationModeKey(info.replication_mode))} />
          </AccordionDetails>
        </Accordion>
      ))}
      <Alert severity="warning" id={`${idBase}-warning`} sx={{ mt: 1 }}>
        <AlertTitle>{msg('Warning')}</AlertTitle>
        <Message id="DrbdExtendTargetDiskWarningMessage" values={{ device: text(entry.device) }} />
      </Alert>
    </Box>
  );
}
