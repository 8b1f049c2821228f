// Icons of server, row and roll-up states.
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import DisabledByDefaultIcon from '@mui/icons-material/DisabledByDefault';
import HelpIcon from '@mui/icons-material/Help';
import WarningIcon from '@mui/icons-material/Warning';
import type { RollupStatus, ServerStatusText } from '../model/types';

type Size = 'small' | 'medium';

/** Server header icon; undefined for a value it does not know. */
export function serverStatusIcon(status: ServerStatusText | string, fontSize: Size = 'small') {
  switch (status) {
    case 'Alive': return <CheckCircleIcon color="success" fontSize={fontSize} />;
    case 'Warning': return <WarningIcon color="warning" fontSize={fontSize} />;
    case 'Dead': return <DisabledByDefaultIcon color="error" fontSize={fontSize} />;
    case 'Unknown': return <HelpIcon color="info" fontSize={fontSize} />;
    default: return undefined;
  }
}

/** Row and roll-up icon; none for "empty". */
export function treeStatusIcon(status: RollupStatus, fontSize: Size = 'small') {
  switch (status) {
    case 'normal': return serverStatusIcon('Alive', fontSize);
    case 'degraded':
    case 'warning': return serverStatusIcon('Warning', fontSize);
    case 'failed': return serverStatusIcon('Dead', fontSize);
    case 'unknown': return serverStatusIcon('Unknown', fontSize);
    default: return undefined;
  }
}
