import { ThemeProvider } from '@mui/material/styles';
import { act, render, waitFor } from '@testing-library/react';
import { Provider } from 'react-redux';
import { MemoryRouter, useLocation } from 'react-router-dom';
import { clusterRoutes, fakeToken, installFakeNodes } from '../../test/fakeNodes';
import { setTokenAndRole } from '../auth/userActions';
import { I18nProvider } from '../i18n/I18nProvider';
import { builtInThemes } from '../shell/themes/themes';
import { writeExpiringItem } from '../storage/browserStorage';
import { createAppStore } from '../store/store';
import { AppRoutes } from './AppRoutes';
import { SignedInFrame } from './signedInParts';

let path = '';
function Where() {
  path = useLocation().pathname;
  return null;
}

function renderAt(entry: string, store = createAppStore()) {
  render(
    <Provider store={store}>
      <I18nProvider languageTag="en">
        <ThemeProvider theme={builtInThemes.light}>
          <MemoryRouter initialEntries={[entry]}>
            <AppRoutes />
            <Where />
          </MemoryRouter>
        </ThemeProvider>
      </I18nProvider>
    </Provider>,
  );
  return store;
}

function signedInStore() {
  const store = createAppStore();
  store.dispatch(setTokenAndRole({ server: 'localhost', token: fakeToken('node1'), role: 1 }));
  return store;
}

// The frame's code is fetched on first use; fetch it once up front, as a sign-in does.
beforeAll(() => SignedInFrame.preload(), 60000);

let restore: () => void = () => undefined;
beforeEach(() => {
  localStorage.clear();
  restore = installFakeNodes(clusterRoutes({ localhost: { uname: 'node1' }, node1: {} })).restore;
});
afterEach(() => restore());

describe('routes', () => {
  it.each([
    ['/', '/signin'],
    ['/resource/tree', '/signin'],
    ['/nothing', '/signin'],
  ])('sends %s to %s when not signed in', async (entry, expected) => {
    renderAt(entry);
    await waitFor(() => expect(path).toBe(expected));
    expect(document.getElementById('signInForm')).not.toBeNull();
  });

  it.each([
    ['/', '/resource/tree'],
    ['/resource', '/resource/tree'],
    ['/nothing', '/resource/tree'],
    ['/server', '/server/properties'],
  ])('sends %s to %s when signed in', async (entry, expected) => {
    renderAt(entry, signedInStore());
    await waitFor(() => expect(path).toBe(expected));
  });
});

describe('sign-out', () => {
  it('forgets every stored token and the kept flag, then offers the sign-in form', async () => {
    const store = signedInStore();
    store.dispatch(setTokenAndRole({ server: 'node1', token: fakeToken('node1'), role: 1 }));
    writeExpiringItem('localhost', fakeToken('node1'));
    writeExpiringItem('node1', fakeToken('node1'));
    writeExpiringItem('keepSignIn', 'true');
    renderAt('/signout', store);
    expect(document.getElementById('signingOutText')?.textContent).toBe('Signing out');
    await act(async () => {
      await new Promise((resolve) => setTimeout(resolve, 50));
    });
    expect(store.getState().ui.signOut).toBe(true);
    expect(localStorage.getItem('localhost')).toBeNull();
    expect(localStorage.getItem('node1')).toBeNull();
    expect(localStorage.getItem('keepSignIn')).toBeNull();
    expect(store.getState().user.credentials).toEqual({});
    await waitFor(() => expect(path).toBe('/signin'), { timeout: 4000 });
    expect(store.getState().ui.signOut).toBe(false);
    expect(document.getElementById('signInForm')).not.toBeNull();
  });
});
