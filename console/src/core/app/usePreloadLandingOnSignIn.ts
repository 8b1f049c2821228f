// Fetches the landing page's code early, so that landing after sign-in does not wait for it: once
// the first page has drawn and the browser is idle, and at the latest when a sign-in begins (a
// typed one or a kept one being restored).
import { useEffect } from 'react';
import { useAppSelector } from '../store/hooks';
import type { RootState } from '../store/appThunk';
import { preloadLanding } from './signedInParts';

const signInStartedSelector = (state: RootState) =>
  Object.keys(state.user.signInProgress).length > 0 || Object.keys(state.user.credentials).length > 0;

/** The longest wait for an idle moment before fetching anyway. */
export const IDLE_PRELOAD_TIMEOUT_MS = 2000;

export function usePreloadLandingOnSignIn(): void {
  const started = useAppSelector(signInStartedSelector);
  useEffect(() => {
    if (started) preloadLanding();
  }, [started]);

  useEffect(() => {
    if (typeof window.requestIdleCallback === 'function') {
      const handle = window.requestIdleCallback(() => preloadLanding(), { timeout: IDLE_PRELOAD_TIMEOUT_MS });
      return () => window.cancelIdleCallback(handle);
    }
    const timer = window.setTimeout(() => preloadLanding(), IDLE_PRELOAD_TIMEOUT_MS);
    return () => window.clearTimeout(timer);
  }, []);
}
