// The side navigation's entries, grouped under their headings.
export interface NavigationEntry {
  labelKey: string;
  target: string;
  id: string;
  /** Left out in the single-server edition. */
  clusterOnly?: boolean;
  /** Shows the sign-in status mark. */
  signInMark?: boolean;
}

export interface NavigationGroup {
  headingKey?: string;
  entries: NavigationEntry[];
}

export const navigationGroups: NavigationGroup[] = [
  {
    headingKey: 'Server',
    entries: [
      { labelKey: 'CommunicationPath', target: '/server/communicationpath', id: 'navCommunicationPath', clusterOnly: true },
      { labelKey: 'Properties', target: '/server/properties', id: 'navServerProperties' },
      { labelKey: 'SignInStatus', target: '/server/signin-status', id: 'navSignInStatus', signInMark: true },
    ],
  },
  {
    headingKey: 'Resource',
    entries: [
      { labelKey: 'ResourceTree', target: '/resource/tree', id: 'navResourceTree' },
      { labelKey: 'Properties', target: '/resource/properties', id: 'navResourceProperties' },
    ],
  },
  { entries: [{ labelKey: 'Logs', target: '/logs', id: 'navLogs' }] },
];

/** An entry is selected while the current path begins with its target. */
export const isSelected = (pathname: string, target: string) => pathname.startsWith(target);
