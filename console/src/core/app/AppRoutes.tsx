// The console's routes; everything but sign-in and sign-out needs a signed-in user.
import { Navigate, Route, Routes } from 'react-router-dom';
import { pageRoutes } from '../../views/pageRoutes';
import { RequireSignIn } from '../auth/RequireSignIn';
import { SignInPage } from '../auth/SignInPage';
import { SignOutPage } from '../auth/SignOutPage';
import { SignedInFrame } from '../shell/frame/SignedInFrame';
import { useAppSelector } from '../store/hooks';
import { isQVSOLO } from '../store/qv/qvSelectors';

export function AppRoutes() {
  const solo = useAppSelector(isQVSOLO);
  return (
    <Routes>
      <Route path="/signin" element={<SignInPage />} />
      <Route path="/signout" element={<SignOutPage />} />
      <Route path="/" element={<RequireSignIn><SignedInFrame /></RequireSignIn>}>
        <Route index element={<Navigate to="resource" replace />} />
        <Route path="server" element={<Navigate to="properties" replace />} />
        <Route path="resource" element={<Navigate to="tree" replace />} />
        {pageRoutes
          .filter((route) => !(route.clusterOnly && solo))
          .map((route) => <Route key={route.path} path={route.path} element={route.element} />)}
        <Route path="*" element={<Navigate to="/" replace />} />
      </Route>
    </Routes>
  );
}
