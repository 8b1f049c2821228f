// Per-server sign-in progress values.
export type SignInProgress = 'SigningIn' | 'Authenticated' | 'AuthFailed' | 'ConnectionError';
export const SIGNING_IN: SignInProgress = 'SigningIn';
export const AUTHENTICATED: SignInProgress = 'Authenticated';
export const AUTH_FAILED: SignInProgress = 'AuthFailed';
export const CONNECTION_ERROR: SignInProgress = 'ConnectionError';
