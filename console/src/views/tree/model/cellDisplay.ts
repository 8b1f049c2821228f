// How a resource cell shows its state: the behaviour every kit inherits unless it has its own.
export type CellStyle = 'active' | 'warning' | 'failed' | 'standBy' | 'illegal' | 'unknown';
export type CellIcon = 'check' | 'warning' | 'cross' | 'down' | 'minus' | 'question';

export interface CellDisplay {
  style: CellStyle;
  icon: CellIcon;
  /** A message key; "UnknownState" takes `value`. */
  text: string;
  value?: string;
  /** Icon and text stacked instead of the icon alone. */
  showBoth: boolean;
}

const BY_STATE: Record<string, Omit<CellDisplay, 'showBoth'>> = {
  ISP: { style: 'active', icon: 'check', text: 'Active' },
  ISU: { style: 'warning', icon: 'warning', text: 'Warning' },
  OSF: { style: 'failed', icon: 'cross', text: 'Failed' },
  OSU: { style: 'standBy', icon: 'down', text: 'Passive' },
  ILLSTATE: { style: 'illegal', icon: 'minus', text: 'Illegal' },
  UNKNOWN: { style: 'unknown', icon: 'question', text: 'Unknown' },
};

export function baseCellDisplay(state: string | undefined, kitState: string | undefined): CellDisplay {
  const decisive = kitState ?? state;
  const known = decisive !== undefined ? BY_STATE[decisive] : undefined;
  if (known) return { ...known, showBoth: false };
  return { style: 'unknown', icon: 'question', text: 'UnknownState', value: decisive ?? '', showBoth: false };
}
