// The health of every considered server's paths summarised in one coloured box.
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { alpha, useTheme } from '@mui/material/styles';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ErrorIcon from '@mui/icons-material/Error';
import HelpIcon from '@mui/icons-material/Help';
import WarningIcon from '@mui/icons-material/Warning';
import { Message } from '../../core/i18n/Message';
import { healthSuffix, type PathHealth } from './pairTables';

export function StatusSummary({ health }: { health: PathHealth }) {
  const theme = useTheme();
  const palette = health === 'NORMAL' ? theme.palette.success
    : health === 'WARNING' || health === 'DEGRADED' ? theme.palette.warning
      : health === 'FAILED' ? theme.palette.error : theme.palette.info;
  const icon = health === 'NORMAL' ? <CheckCircleIcon color="success" />
    : health === 'WARNING' || health === 'DEGRADED' ? <WarningIcon sx={{ color: '#ffb300' }} />
      : health === 'FAILED' ? <ErrorIcon color="error" /> : <HelpIcon color="info" />;
  const suffix = healthSuffix(health);
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 2 }}>
      <Typography><Message id="StatusSummary" /></Typography>
      <Box id="commPathSummary" data-health={health} sx={{ display: 'flex', alignItems: 'center', gap: 1.5, p: 1.5, borderRadius: 1, bgcolor: alpha(palette.main, 0.3), flexGrow: 1 }}>
        {icon}
        <Box>
          <Typography sx={{ fontWeight: 'bold' }}><Message id={`CommPathsStatus${suffix}`} elementId="commPathSummaryTitle" /></Typography>
          <Typography variant="body2"><Message id={`AllCommPathsStatus${suffix}`} elementId="commPathSummaryText" /></Typography>
        </Box>
      </Box>
    </Box>
  );
}
