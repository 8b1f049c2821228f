// The pages under the signed-in frame, by route. Each page's code is fetched when it is first
// shown; a new page is one lazyComponent line and its route entries.
import type { ReactElement } from 'react';
import { lazyComponent } from '../core/app/lazyComponent';

export const ResourceTreePage = lazyComponent(() => import('./tree/ResourceTreePage'), (m) => m.ResourceTreePage);
const CommPathPage = lazyComponent(() => import('./commpath/CommPathPage'), (m) => m.CommPathPage);
const ServerPropertiesPage = lazyComponent(() => import('./server/ServerPropertiesPage'), (m) => m.ServerPropertiesPage);
const SignInStatusPage = lazyComponent(() => import('./server/SignInStatusPage'), (m) => m.SignInStatusPage);
const ResourcePropertiesPage = lazyComponent(() => import('./resource'), (m) => m.ResourcePropertiesPage);
const LogsPage = lazyComponent(() => import('./logs/LogsPage'), (m) => m.LogsPage);

export interface PageRoute {
  path: string;
  element: ReactElement;
  /** Absent in the single-server edition. */
  clusterOnly?: boolean;
}

const serverProperties = <ServerPropertiesPage />;
const resourceProperties = <ResourcePropertiesPage />;
const logs = <LogsPage />;

export const pageRoutes: PageRoute[] = [
  { path: 'server/communicationpath', element: <CommPathPage />, clusterOnly: true },
  { path: 'server/properties', element: serverProperties },
  { path: 'server/properties/:node', element: serverProperties },
  { path: 'server/signin-status', element: <SignInStatusPage /> },
  { path: 'resource/tree', element: <ResourceTreePage /> },
  { path: 'resource/properties', element: resourceProperties },
  { path: 'resource/properties/:node/:tag', element: resourceProperties },
  { path: 'logs', element: logs },
  { path: 'logs/:node', element: logs },
];
