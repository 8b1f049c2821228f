// The icons kits with their own kit state use, each with its element id, and the small busy
// indicator shown while a kit state has not been reported yet.
import CircularProgress from '@mui/material/CircularProgress';
import type { ReactElement } from 'react';
import { StateIcon } from '../../core/icons/StateIcon';
import { statusIconOf } from '../statusDisplay';

export type KitStateIcon =
  | 'check' | 'exclamation' | 'cross' | 'down' | 'question'
  | 'source' | 'inSync' | 'outOfSync' | 'resyncing' | 'paused' | 'repeat' | 'attention';

export function kitStateIconOf(icon: KitStateIcon): ReactElement {
  switch (icon) {
    case 'check': return statusIconOf('ISP');
    case 'exclamation': return statusIconOf('ISU');
    case 'cross': return statusIconOf('OSF');
    case 'down': return statusIconOf('OSU');
    case 'question': return statusIconOf('UNKNOWN');
    case 'source': return <StateIcon name="ArrowCircleUp" id="ResourceStatusIcon_Source" color="success" />;
    case 'inSync': return <StateIcon name="CheckCircleOutline" id="ResourceStatusIcon_InSync" color="info" />;
    case 'outOfSync': return <StateIcon name="SyncProblem" id="ResourceStatusIcon_OutOfSync" color="warning" />;
    case 'resyncing': return <StateIcon name="Sync" id="ResourceStatusIcon_Resyncing" color="info" />;
    case 'paused': return <StateIcon name="PauseCircle" id="ResourceStatusIcon_Paused" color="disabled" />;
    case 'repeat': return <StateIcon name="Repeat" id="ResourceStatusIcon_Syncing" color="info" />;
    case 'attention': return <StateIcon name="Warning" id="ResourceStatusIcon_Attention" color="warning" />;
  }
}

export const pendingKitStateIcon = () => <CircularProgress size={15} id="ResourceStatusIcon_Pending" aria-hidden="true" />;
