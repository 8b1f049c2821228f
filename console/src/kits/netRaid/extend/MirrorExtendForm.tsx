// The mirror's extend form for one template tag: the tag, the replication path and type towards
// every server that already holds the mirror (in a panel per server when there are several), the
// target disk and the bitmap file, each required.
import Accordion from '@mui/material/Accordion';
import AccordionDetails from '@mui/material/AccordionDetails';
import AccordionSummary from '@mui/material/AccordionSummary';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import Box from '@mui/material/Box';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { Message } from '../../../core/i18n/Message';
import { useExtendKitEntry, useExtendKitEntryActions } from '../../../operations/extend/kitEntryAccessors';
import { useMessageSourceText } from '../../../operations/kitform/MessageSourceText';
import { ExtendTextRow } from '../../shape/ExtendTextRow';
import { FieldRow } from '../../shape/FieldRow';
import { MIRROR_NAME } from '../mirrorCreate';
import { mirrorChoicesOf, replicationInfoOf } from '../mirrorExtend';
import { ReplicationFields } from './ReplicationFields';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function MirrorExtendForm({ templateTag }: { templateTag: string }) {
  const sourceText = useMessageSourceText();
  const { entry, targetServer, disabled } = useExtendKitEntry(templateTag);
  const { setFields, setFieldError } = useExtendKitEntryActions(templateTag);
  if (!entry) return null;
  const idBase = `netraidExtend-${templateTag}`;
  const servers = Object.keys(replicationInfoOf(entry));
  const devices = mirrorChoicesOf(entry).device ?? [];
  const device = text(entry.device);
  const errorOf = (field: string) => {
    const errors = entry.errors?.[field];
    return errors?.length ? { error: true, helperText: sourceText(errors) } : {};
  };
  /** Sets one field; an emptied field is required again. */
  const set = (field: string, value: string) => {
    setFields({ [field]: value });
    if (value === '') setFieldError(field, { id: 'ValueIsRequired' });
  };

  return (
    <Box className="netraidExtendForm" data-tag={templateTag}>
      <ExtendTextRow
        id={`${idBase}-tag`} labelKey="ResourceTag" labelValues={{ resource: MIRROR_NAME }} tipKey="NetRaid_Tips_ResourceTag"
        value={entry.targetTag} disabled={disabled} errors={entry.errors?.targetTag} onChange={(value) => set('targetTag', value.trim())}
      />
      {servers.length === 1 ? (
        <ReplicationFields templateTag={templateTag} server={servers[0]} idBase={`${idBase}-${servers[0]}`} />
      ) : servers.map((server) => (
        <Accordion key={server} defaultExpanded disableGutters className="netraidReplicationPanel" data-server={server}>
          <AccordionSummary expandIcon={<ExpandMoreIcon />} aria-controls={`${idBase}-${server}-content`} id={`${idBase}-${server}-header`}>
            <Typography sx={{ fontWeight: 'bold' }}>
              <Message id="NetRaid_ReplicationInfo" values={{ source: server, target: targetServer }} elementId={`${idBase}-${server}-title`} />
            </Typography>
          </AccordionSummary>
          <AccordionDetails id={`${idBase}-${server}-content`}>
            <ReplicationFields templateTag={templateTag} server={server} idBase={`${idBase}-${server}`} />
          </AccordionDetails>
        </Accordion>
      ))}
      <FieldRow labelKey="NetRaid_TargetDisk" tipKey="NetRaid_Tips_TargetDisk" id={`${idBase}-device`}>
        <TextField
          id={`${idBase}-device`}
          select
          fullWidth
          size="small"
          value={devices.includes(device) ? device : ''}
          disabled={disabled || devices.length === 0}
          {...errorOf('device')}
          onChange={(event) => set('device', event.target.value)}
          slotProps={{ select: { labelId: `${idBase}-deviceLabel` } }}
        >
          {devices.map((choice) => <MenuItem key={choice} value={choice}>{choice}</MenuItem>)}
        </TextField>
      </FieldRow>
      <ExtendTextRow
        id={`${idBase}-bitmap`} labelKey="NetRaid_BitmapFile" tipKey="NetRaid_Tips_BitmapFile"
        value={text(entry.bitmap)} disabled={disabled} errors={entry.errors?.bitmap} onChange={(value) => set('bitmap', value)}
      />
    </Box>
  );
}
