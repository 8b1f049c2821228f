// The script before and after the update, side by side on wide screens, one above the other on
// narrow ones.
import Box from '@mui/material/Box';
import Paper from '@mui/material/Paper';
import Typography from '@mui/material/Typography';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import { Message } from '../../../core/i18n/Message';
import type { ScriptInformation } from './scriptUpdateSlice';

function InfoRow({ labelKey, id, value }: { labelKey: string; id: string; value: unknown }) {
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 1 }}>
      <Typography variant="body2" sx={{ fontWeight: 'bold' }}><Message id={labelKey} elementId={`${id}Label`} /></Typography>
      <Typography variant="body2" id={id} sx={{ wordBreak: 'break-all' }}>{value === undefined ? '' : String(value)}</Typography>
    </Box>
  );
}

function InfoBox({ which, info }: { which: 'old' | 'new'; info: ScriptInformation | undefined }) {
  const id = `genAppScript_${which}`;
  return (
    <Paper variant="outlined" id={id} sx={{ p: 1, flex: 1, minWidth: 0 }}>
      <Typography sx={{ fontWeight: 'bold', mb: 0.5 }}>{which}</Typography>
      <InfoRow labelKey="GenApp_Configured" id={`${id}_configured`} value={info?.configured} />
      {info?.configured !== 'No' && (
        <>
          <InfoRow labelKey="GenApp_TypeDetected" id={`${id}_file_type`} value={info?.file_type} />
          <InfoRow labelKey="GenApp_Size" id={`${id}_size`} value={info?.size_readable} />
          <InfoRow labelKey="GenApp_LastModified" id={`${id}_modified`} value={info?.modified} />
        </>
      )}
    </Paper>
  );
}

export function ScriptInfoBoxes({ information }: { information: { old?: ScriptInformation; new?: ScriptInformation } }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: { xs: 'column', md: 'row' }, alignItems: 'center', gap: 1, mt: 1 }}>
      <InfoBox which="old" info={information.old} />
      <Box aria-hidden sx={{ display: { xs: 'none', md: 'flex' } }}><ArrowForwardIcon /></Box>
      <Box aria-hidden sx={{ display: { xs: 'flex', md: 'none' } }}><ArrowDownwardIcon /></Box>
      <InfoBox which="new" info={information.new} />
    </Box>
  );
}
