// The mirror's create summary: server, kit, tag and switchback type, the rows of the chosen
// hierarchy type, then the bitmap file and the replication type; Execute sends the create request.
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { createExecuteActions } from '../../../operations/kitform/createExecuteActions';
import { SummaryLine } from '../../shape/FieldRow';
import { EXISTING_FILESYSTEM, MIRROR_NAME, NEW_FILESYSTEM, REPLICATION_ONLY, createRequestFields, text } from '../mirrorCreate';
import { MIRROR_ID } from '../mirrorRules';
import { useMirrorCreateForm } from './useMirrorCreateForm';

const SOURCE_DISK = { field: 'device', label: 'NetRaid_SourceDisk' };
const FS_TAG = { field: 'fs_tag', label: 'NetRaid_FileSystemTag' };

/** The rows each hierarchy type adds to the summary, in order. */
const TYPE_ROWS: Record<string, { field: string; label: string }[]> = {
  [NEW_FILESYSTEM]: [
    SOURCE_DISK, { field: 'mount_point', label: 'NetRaid_NewMountPoint' }, { field: 'fs_type', label: 'NetRaid_NewFileSystemType' }, FS_TAG,
  ],
  [EXISTING_FILESYSTEM]: [{ field: 'mount_point', label: 'NetRaid_ExistingMountPoint' }, FS_TAG],
  [REPLICATION_ONLY]: [SOURCE_DISK],
};

export function ConfirmStep() {
  const { form, server } = useMirrorCreateForm();
  const id = (name: string) => `netraidConfirm_${name}`;
  return (
    <Box id="netraidConfirmStep">
      <Typography sx={{ mb: 1 }}><Message id="NetRaid_CreateConfirmMessage" /></Typography>
      <SummaryLine labelKey="Server" id={id('server')} value={server} />
      <SummaryLine labelKey="RecoveryKit" id={id('kit')} value={MIRROR_NAME} />
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: MIRROR_NAME }} id={id('tag')} value={text(form.tag)} />
      <SummaryLine labelKey="SwitchBackType" id={id('switchback')} value={text(form.switchback)} />
      {(TYPE_ROWS[text(form.hierarchy_type)] ?? []).map(({ field, label }) => (
        <SummaryLine key={field} labelKey={label} id={id(field)} value={text(form[field])} />
      ))}
      <SummaryLine labelKey="NetRaid_BitmapFile" id={id('bitmap')} value={text(form.bitmap)} />
      <SummaryLine labelKey="NetRaid_ReplicationType" id={id('async')} value={text(form.async)} />
    </Box>
  );
}

export const ConfirmActions = createExecuteActions(MIRROR_ID, createRequestFields);
