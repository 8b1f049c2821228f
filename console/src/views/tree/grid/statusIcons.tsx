// Icons of server, row and roll-up states, and of resource cells.
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import CheckIcon from '@mui/icons-material/Check';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import CloseIcon from '@mui/icons-material/Close';
import DisabledByDefaultIcon from '@mui/icons-material/DisabledByDefault';
import HelpIcon from '@mui/icons-material/Help';
import QuestionMarkIcon from '@mui/icons-material/QuestionMark';
import RemoveIcon from '@mui/icons-material/Remove';
import WarningIcon from '@mui/icons-material/Warning';
import WarningAmberIcon from '@mui/icons-material/WarningAmber';
import type { CellIcon } from '../model/cellDisplay';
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

export function cellIcon(icon: CellIcon) {
  switch (icon) {
    case 'check': return <CheckIcon fontSize="small" />;
    case 'warning': return <WarningAmberIcon fontSize="small" />;
    case 'cross': return <CloseIcon fontSize="small" />;
    case 'down': return <ArrowDownwardIcon fontSize="small" />;
    case 'minus': return <RemoveIcon fontSize="small" />;
    default: return <QuestionMarkIcon fontSize="small" />;
  }
}
