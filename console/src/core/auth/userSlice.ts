// Tokens, roles and sign-in progress per server.
import { createSlice } from '@reduxjs/toolkit';
import type { Credential } from '../api/session';
import type { SignInProgress } from './progress';
import { expireTokenAndRole, fetchRoleByToken, initialPrimaryServer, signOut } from './sessionThunks';
import { signInThunk, signInWithHostNameConversion } from './signInThunks';
import { copyTokenAndRoleState, setFirstStatusFetch, setSignInProgress, setTokenAndRole, setUser } from './userActions';

export { copyTokenAndRoleState, setFirstStatusFetch, setSignInProgress, setTokenAndRole, setUser };

export interface UserState {
  firstSystemName: string;
  primarySystemName: string;
  credentials: Record<string, Credential>;
  signInProgress: Record<string, SignInProgress>;
  initialDisplay: boolean;
  username?: string;
}

export const initialUserState: UserState = {
  firstSystemName: 'localhost',
  primarySystemName: 'localhost',
  credentials: {},
  signInProgress: {},
  initialDisplay: true,
};

const userSlice = createSlice({
  name: 'user',
  initialState: initialUserState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(setUser, (state, action) => {
        if (state.username === undefined && action.payload) state.username = action.payload;
      })
      .addCase(setTokenAndRole, (state, action) => {
        const { server, token, role } = action.payload;
        state.credentials[server] = { token, role };
        state.signInProgress[server] = 'Authenticated';
      })
      .addCase(copyTokenAndRoleState, (state, action) => {
        const { source, destination } = action.payload;
        if (source === destination) return;
        const credential = state.credentials[source];
        if (credential) state.credentials[destination] = { ...credential };
        const progress = state.signInProgress[source];
        if (progress) state.signInProgress[destination] = progress;
        delete state.signInProgress[source];
      })
      .addCase(setSignInProgress, (state, action) => {
        state.signInProgress[action.payload.server] = action.payload.progress;
      })
      .addCase(setFirstStatusFetch, (state, action) => {
        state.initialDisplay = action.payload;
      })
      .addCase(signInThunk.pending, (state, action) => {
        state.signInProgress[action.meta.arg.server] = 'SigningIn';
      })
      .addCase(signInThunk.fulfilled, (state, action) => {
        const { server, token, role, username } = action.payload;
        state.credentials[server] = { token, role };
        if (state.username === undefined) state.username = username;
        state.signInProgress[server] = 'Authenticated';
      })
      .addCase(signInWithHostNameConversion.pending, (state, action) => {
        state.signInProgress[action.meta.arg.server] = 'SigningIn';
      })
      .addCase(signInWithHostNameConversion.fulfilled, (state, action) => {
        const { hostName, token, role, username } = action.payload;
        state.credentials[hostName] = { token, role };
        state.signInProgress[hostName] = 'Authenticated';
        if (state.username === undefined) state.username = username;
        if (hostName !== action.meta.arg.server) delete state.signInProgress[action.meta.arg.server];
      })
      .addCase(signInWithHostNameConversion.rejected, (state, action) => {
        delete state.signInProgress[action.meta.arg.server];
      })
      .addCase(expireTokenAndRole.fulfilled, (state, action) => {
        delete state.credentials[action.payload];
      })
      .addCase(signOut.fulfilled, (state) => {
        state.username = undefined;
        state.credentials = {};
        state.signInProgress = {};
        state.initialDisplay = true;
      })
      .addCase(initialPrimaryServer.fulfilled, (state, action) => {
        state.primarySystemName = action.payload;
      })
      .addCase(fetchRoleByToken.fulfilled, (state, action) => {
        const { server, token, role } = action.payload;
        state.credentials[server] = { token, role };
      })
      .addCase(fetchRoleByToken.rejected, (state, action) => {
        delete state.credentials[action.meta.arg.server];
      });
  },
});

export const userReducer = userSlice.reducer;
