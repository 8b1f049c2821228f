// The pages under the signed-in frame, by route.
import { lazy, Suspense, type ReactElement } from 'react';
import { ResourceTreePage } from './tree/ResourceTreePage';
import { CommPathPage } from './commpath';
import { LogsPage } from './logs';
import { ServerPropertiesPage, SignInStatusPage } from './server';

export interface PageRoute {
  path: string;
  element: ReactElement;
  /** Absent in the single-server edition. */
  clusterOnly?: boolean;
}

const serverProperties = <ServerPropertiesPage />;
// Loaded when first opened.
const ResourcePropertiesPage = lazy(() => import('./resource').then((module) => ({ default: module.ResourcePropertiesPage })));
const resourceProperties = <Suspense fallback={null}><ResourcePropertiesPage /></Suspense>;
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
