// Readers of the user slice, among them the effective role over the signed-in servers.
import { createSelector } from '@reduxjs/toolkit';
import type { RootState } from '../store/appThunk';
import { effectiveRole } from './roles';

export const firstSystemNameSelector = (state: RootState) => state.user.firstSystemName;
export const primarySystemNameSelector = (state: RootState) => state.user.primarySystemName;
export const userNameSelector = (state: RootState) => state.user.username;
export const credentialsSelector = (state: RootState) => state.user.credentials;
export const signInProgressSelector = (state: RootState) => state.user.signInProgress;
export const initialDisplaySelector = (state: RootState) => state.user.initialDisplay;

/** Signed in while the first server has credentials. */
export const isSignIn = (state: RootState) => state.user.credentials[state.user.firstSystemName] !== undefined;

export const totalRoleSelector = createSelector(
  [(state: RootState) => state.qv.systems, credentialsSelector, signInProgressSelector],
  (systems, credentials, progress) =>
    effectiveRole(
      systems
        .filter((system) => progress[system.name] === 'Authenticated')
        .map((system) => credentials[system.name]?.role),
    ),
);

/** The known roles of the given servers are not all the same. */
export function differenceInPermissions(state: RootState, servers: string[]): boolean {
  const roles = new Set<number>();
  for (const server of servers) {
    const role = state.user.credentials[server]?.role;
    if (role !== undefined) roles.add(role);
  }
  return roles.size > 1;
}

/** The given servers whose sign-in was refused or could not reach them. */
export function authFailedServersSelector(state: RootState, servers: string[]): string[] {
  return servers.filter((server) => {
    const progress = state.user.signInProgress[server];
    return progress === 'AuthFailed' || progress === 'ConnectionError';
  });
}

/** Servers whose sign-in is running. */
export const signingInServersSelector = createSelector([signInProgressSelector], (progress) =>
  Object.keys(progress).filter((server) => progress[server] === 'SigningIn'));
