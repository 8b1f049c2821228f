// Shows its page only while signed in; otherwise goes to the sign-in page.
import type { ReactNode } from 'react';
import { Navigate } from 'react-router-dom';
import { useAppSelector } from '../store/hooks';
import { isSignIn } from './userSelectors';

export function RequireSignIn({ children }: { children: ReactNode }) {
  const signedIn = useAppSelector(isSignIn);
  return signedIn ? <>{children}</> : <Navigate to="/signin" replace />;
}
