// The mirror's extend summary for one template tag: the tag, the path and type towards each
// holding server, the bitmap file and the target disk.
import Accordion from '@mui/material/Accordion';
import AccordionDetails from '@mui/material/AccordionDetails';
import AccordionSummary from '@mui/material/AccordionSummary';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useExtendKitEntry } from '../../../operations/extend/kitEntryAccessors';
import { SummaryLine } from '../../shape/FieldRow';
import { MIRROR_NAME } from '../mirrorCreate';
import { replicationInfoOf } from '../mirrorExtend';
import { typeLabel } from './ReplicationFields';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function MirrorExtendSummary({ templateTag }: { templateTag: string }) {
  const msg = useMessageText();
  const { entry, targetServer } = useExtendKitEntry(templateTag);
  if (!entry) return null;
  const idBase = `netraidExtendConfirm-${templateTag}`;
  return (
    <Box className="netraidExtendSummary" data-tag={templateTag}>
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: MIRROR_NAME }} id={`${idBase}-tag`} value={entry.targetTag} />
      {Object.entries(replicationInfoOf(entry)).map(([server, info]) => (
        <Accordion key={server} defaultExpanded disableGutters className="netraidReplicationSummary" data-server={server}>
          <AccordionSummary expandIcon={<ExpandMoreIcon />} aria-controls={`${idBase}-${server}-content`} id={`${idBase}-${server}-header`}>
            <Typography sx={{ fontWeight: 'bold' }}>
              <Message id="NetRaid_ReplicationInfoConfirm" values={{ source: server, target: targetServer }} elementId={`${idBase}-${server}-title`} />
            </Typography>
          </AccordionSummary>
          <AccordionDetails id={`${idBase}-${server}-content`}>
            <SummaryLine labelKey="NetRaid_ReplicationPath" id={`${idBase}-${server}-path`} value={info.replication_path} />
            <SummaryLine labelKey="NetRaid_ReplicationType" id={`${idBase}-${server}-type`} value={typeLabel(msg, info.async)} />
          </AccordionDetails>
        </Accordion>
      ))}
      <SummaryLine labelKey="NetRaid_BitmapFile" id={`${idBase}-bitmap`} value={text(entry.bitmap)} />
      <SummaryLine labelKey="NetRaid_TargetDisk" id={`${idBase}-device`} value={text(entry.device)} />
    </Box>
  );
}
