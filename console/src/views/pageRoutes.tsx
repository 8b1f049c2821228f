// The pages under the signed-in frame, by route.
import type { ReactElement } from 'react';
import { NotAvailablePage } from './NotAvailablePage';
import { ResourceTreePage } from './tree/ResourceTreePage';

export interface PageRoute {
  path: string;
  element: ReactElement;
  /** Absent in the single-server edition. */
  clusterOnly?: boolean;
}

const serverProperties = <NotAvailablePage titleKeys={['Server', 'Properties']} />;
const resourceProperties = <NotAvailablePage titleKeys={['Resource', 'Properties']} />;
const logs = <NotAvailablePage titleKeys={['Logs']} />;

export const pageRoutes: PageRoute[] = [
  { path: 'server/communicationpath', element: <NotAvailablePage titleKeys={['Server', 'CommunicationPath']} />, clusterOnly: true },
  { path: 'server/properties', element: serverProperties },
  { path: 'server/properties/:node', element: serverProperties },
  { path: 'server/signin-status', element: <NotAvailablePage titleKeys={['Server', 'SignInStatus']} /> },
  { path: 'resource/tree', element: <ResourceTreePage /> },
  { path: 'resource/properties', element: resourceProperties },
  { path: 'resource/properties/:node/:tag', element: resourceProperties },
  { path: 'logs', element: logs },
  { path: 'logs/:node', element: logs },
];
