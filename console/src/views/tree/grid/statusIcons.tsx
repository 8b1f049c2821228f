// Icons of server, row and roll-up states.
import { StateIcon } from '../../../core/icons/StateIcon';
import type { RollupStatus, ServerStatusText } from '../model/types';

type Size = 'small' | 'medium';

/** Server header icon; undefined for a value it does not know. */
export function serverStatusIcon(status: ServerStatusText | string, fontSize: Size = 'small') {
  switch (status) {
    case 'Alive': return <StateIcon name="CheckCircle" color="success" fontSize={fontSize} />;
    case 'Warning': return <StateIcon name="Warning" color="warning" fontSize={fontSize} />;
    case 'Dead': return <StateIcon name="DisabledByDefault" color="error" fontSize={fontSize} />;
    case 'Unknown': return <StateIcon name="Help" color="info" fontSize={fontSize} />;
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
