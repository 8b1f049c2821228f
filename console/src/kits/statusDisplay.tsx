// How a resource's state looks by default: style class, icon (with its element id) and text key.
import type { ReactElement } from 'react';
import { StateIcon } from '../core/icons/StateIcon';
import type { KitStatusStyle } from '../operations/kitform/types';

export function statusStyleOf(state: string | undefined): KitStatusStyle {
  switch (state) {
    case 'ISP': return 'active';
    case 'OSU': return 'standBy';
    case 'OSF': return 'failed';
    case 'ISU': return 'warning';
    case 'ILLSTATE': return 'illegal';
    default: return 'unknown';
  }
}

export function statusIconOf(state: string | undefined): ReactElement {
  switch (state) {
    case 'ISP': return <StateIcon name="CheckCircle" id="ResourceStatusIcon_Active" color="success" />;
    case 'ISU': return <StateIcon name="Error" id="ResourceStatusIcon_Warning" color="warning" />;
    case 'OSF': return <StateIcon name="Cancel" id="ResourceStatusIcon_Failed" color="error" />;
    case 'OSU': return <StateIcon name="ArrowCircleDown" id="ResourceStatusIcon_Standby" color="disabled" />;
    case 'ILLSTATE': return <StateIcon name="RemoveCircle" id="ResourceStatusIcon_Illegal" color="error" />;
    default: return <StateIcon name="Help" id="ResourceStatusIcon_Unknown" color="disabled" />;
  }
}

export interface StatusText {
  id: string;
  values?: Record<string, string>;
}

/** The message key of a state's text; "Failed" has no catalog entry and shows as itself. */
export function statusTextOf(state: string | undefined): StatusText {
  switch (state) {
    case 'ISP': return { id: 'Active' };
    case 'ISU': return { id: 'Warning' };
    case 'OSF': return { id: 'Failed' };
    case 'OSU': return { id: 'Passive' };
    case 'UNKNOWN': return { id: 'Unknown' };
    case 'ILLSTATE': return { id: 'Illegal' };
    default: return { id: 'UnknownState', values: { value: String(state ?? '') } };
  }
}
