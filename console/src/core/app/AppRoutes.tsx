// The console's routes; everything but sign-in and sign-out needs a signed-in user.
import { Suspense, type ReactNode } from 'react';
import { Navigate, Route, Routes } from 'react-router-dom';
import { pageRoutes } from '../../views/pageRoutes';
import { RequireSignIn } from '../auth/RequireSignIn';
import { SignInPage } from '../auth/SignInPage';
import { useAppSelector } from '../store/hooks';
import { isQVSOLO } from '../store/qv/qvSelectors';
import { SignedInFrame, SignOutPage } from './signedInParts';
import { PageLoadBoundary } from './PageLoadBoundary';
import { usePreloadLandingOnSignIn } from './usePreloadLandingOnSignIn';

/** A page whose code may still be on its way: the frame stays, the page's place stays empty meanwhile. */
function LazyPage({ children }: { children: ReactNode }) {
  return (
    <PageLoadBoundary>
      <Suspense fallback={null}>{children}</Suspense>
    </PageLoadBoundary>
  );
}

export function AppRoutes() {
  const solo = useAppSelector(isQVSOLO);
  usePreloadLandingOnSignIn();
  return (
    <Routes>
      <Route path="/signin" element={<SignInPage />} />
      <Route path="/signout" element={<LazyPage><SignOutPage /></LazyPage>} />
      <Route path="/" element={<RequireSignIn><LazyPage><SignedInFrame /></LazyPage></RequireSignIn>}>
        {/* Straight to the tree: a stop at "resource" would draw the whole frame once more on landing. */}
        <Route index element={<Navigate to="resource/tree" replace />} />
        <Route path="server" element={<Navigate to="properties" replace />} />
        <Route path="resource" element={<Navigate to="tree" replace />} />
        {pageRoutes
          .filter((route) => !(route.clusterOnly && solo))
          .map((route) => <Route key={route.path} path={route.path} element={<LazyPage>{route.element}</LazyPage>} />)}
        <Route path="*" element={<Navigate to="/" replace />} />
      </Route>
    </Routes>
  );
}
