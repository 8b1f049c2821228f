// Starts fetching the landing page's code as soon as a sign-in begins (a typed one or a kept one
// being restored), so that landing after sign-in does not wait for it.
import { useEffect } from 'react';
import { useAppSelector } from '../store/hooks';
import type { RootState } from '../store/appThunk';
import { preloadLanding } from './signedInParts';

const signInStartedSelector = (state: RootState) =>
  Object.keys(state.user.signInProgress).length > 0 || Object.keys(state.user.credentials).length > 0;

export function usePreloadLandingOnSignIn(): void {
  const started = useAppSelector(signInStartedSelector);
  useEffect(() => {
    if (started) preloadLanding();
  }, [started]);
}
