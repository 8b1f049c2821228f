// The busy bar shown while store requests run. Its sweep moves by transform only, so the browser
// animates it without layout or repainting the page on every frame; MUI's own indeterminate bar
// animates its edges, which costs the page's thread a layout and a paint per frame for as long as
// requests run (seconds on a large cluster).
import LinearProgress from '@mui/material/LinearProgress';
import { keyframes } from '@mui/material/styles';

const sweep = keyframes`
  from { transform: translateX(-100%) scaleX(0.4); }
  to { transform: translateX(250%) scaleX(0.4); }
`;

const bar = {
  left: 0, right: 0, width: '100%', transformOrigin: 'left', willChange: 'transform',
};

export function BusyBar() {
  return (
    <LinearProgress
      id="loadingProgress"
      sx={{
        '& .MuiLinearProgress-bar1': { ...bar, animation: `${sweep} 1.6s linear infinite` },
        '& .MuiLinearProgress-bar2': { ...bar, animation: `${sweep} 1.6s linear 0.8s infinite`, transform: 'translateX(-100%) scaleX(0.4)' },
      }}
    />
  );
}
