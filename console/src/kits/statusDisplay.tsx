// How a resource's state looks by default: style class, icon (with its element id) and text key.
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ArrowCircleDownIcon from '@mui/icons-material/ArrowCircleDown';
import CancelIcon from '@mui/icons-material/Cancel';
import ErrorIcon from '@mui/icons-material/Error';
import HelpIcon from '@mui/icons-material/Help';
import RemoveCircleIcon from '@mui/icons-material/RemoveCircle';
import type { ReactElement } from 'react';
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
    case 'ISP': return <CheckCircleIcon id="ResourceStatusIcon_Active" fontSize="small" color="success" />;
    case 'ISU': return <ErrorIcon id="ResourceStatusIcon_Warning" fontSize="small" color="warning" />;
    case 'OSF': return <CancelIcon id="ResourceStatusIcon_Failed" fontSize="small" color="error" />;
    case 'OSU': return <ArrowCircleDownIcon id="ResourceStatusIcon_Standby" fontSize="small" color="disabled" />;
    case 'ILLSTATE': return <RemoveCircleIcon id="ResourceStatusIcon_Illegal" fontSize="small" color="error" />;
    default: return <HelpIcon id="ResourceStatusIcon_Unknown" fontSize="small" color="disabled" />;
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
