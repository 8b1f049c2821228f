// Fetching the catalogs: the chosen one arrives without a flash of keys, a failed one leaves
// English and is reported, and a switch keeps the last catalog until the next is there.
import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { ThemeProvider } from '@mui/material/styles';
import { IntlProvider, ReactIntlErrorCode } from 'react-intl';
import { Provider } from 'react-redux';
import { MemoryRouter } from 'react-router-dom';
import { catalogs } from '../../locales';
import firstLoadEnglish from '../../locales/en/firstLoad';
import { installFakeNodes } from '../../test/fakeNodes';
import type { ErrorKey } from '../api/errors';
import { SignInPage } from '../auth/SignInPage';
import { builtInThemes } from '../shell/themes/themes';
import { createAppStore } from '../store/store';

// Each case starts from a console that has fetched nothing and may replace a catalog's module.
async function freshI18n() {
  const { I18nProvider } = await import('./I18nProvider');
  const { CatalogFailureNotice } = await import('./CatalogFailureNotice');
  const { Message } = await import('./Message');
  const loader = await import('./catalogLoader');
  return { I18nProvider, CatalogFailureNotice, Message, loader };
}

function deferred() {
  let open: () => void = () => undefined;
  const gate = new Promise<void>((resolve) => {
    open = resolve;
  });
  return { gate, open };
}

beforeEach(() => {
  vi.resetModules();
});
afterEach(() => {
  vi.doUnmock('../../locales/de');
  vi.doUnmock('../../locales/ko');
});

describe('catalog loading', () => {
  it('shows nothing until the chosen catalog is there, then its texts', async () => {
    const ko = deferred();
    vi.doMock('../../locales/ko', async () => {
      await ko.gate;
      return { default: catalogs.ko };
    });
    const { I18nProvider, Message } = await freshI18n();
    render(<I18nProvider languageTag="ko-KR"><Message id="Sign in" elementId="text" /></I18nProvider>);
    expect(document.getElementById('text')).toBeNull();
    await act(async () => ko.open());
    await waitFor(() => expect(document.getElementById('text')?.textContent).toBe(catalogs.ko['Sign in']));
  });

  it('keeps English and reports when the catalog cannot be fetched, and fetches again when asked', async () => {
    vi.doMock('../../locales/de', () => {
      throw new Error('offline');
    });
    const { I18nProvider, CatalogFailureNotice, Message, loader } = await freshI18n();
    render(
      <I18nProvider languageTag="de-AT">
        <Message id="Sign in" elementId="text" />
        <CatalogFailureNotice />
      </I18nProvider>,
    );
    await waitFor(() => expect(document.getElementById('text')?.textContent).toBe('Sign in'));
    const notice = document.getElementById('catalogFailedNotification');
    expect(notice?.textContent).toContain(catalogs.en.FetchCatalogFailed);
    expect(notice?.textContent).toMatch(/\[response\]: \S/);

    screen.getByRole('button', { name: /close/i }).click();
    await waitFor(() => expect(document.getElementById('catalogFailedNotification')).toBeNull());

    vi.doUnmock('../../locales/de');
    await loader.loadCatalog('de');
    expect(loader.messagesFor('de')['Sign in']).toBe(catalogs.de['Sign in']);
  });

  it('keeps the last catalog shown until the next one is there', async () => {
    const ko = deferred();
    vi.doMock('../../locales/ko', async () => {
      await ko.gate;
      return { default: catalogs.ko };
    });
    const { I18nProvider, Message, loader } = await freshI18n();
    await loader.loadCatalog('ja');
    const view = (tag: string) => <I18nProvider languageTag={tag}><Message id="Sign in" elementId="text" /></I18nProvider>;
    const { rerender } = render(view('ja'));
    expect(document.getElementById('text')?.textContent).toBe(catalogs.ja['Sign in']);
    rerender(view('ko'));
    expect(document.getElementById('text')?.textContent).toBe(catalogs.ja['Sign in']);
    await act(async () => ko.open());
    await waitFor(() => expect(document.getElementById('text')?.textContent).toBe(catalogs.ko['Sign in']));
  });

  it('completes English when the whole catalog arrives, filling the gaps of the others', async () => {
    const { loader } = await freshI18n();
    const laterKey = Object.keys(catalogs.en).find((key) => !(key in firstLoadEnglish));
    expect(laterKey).toBeDefined();
    expect(loader.messagesFor('en')[laterKey!]).toBeUndefined();
    const before = loader.messagesFor('en');
    await loader.loadCompleteEnglish();
    expect(loader.messagesFor('en')[laterKey!]).toBe(catalogs.en[laterKey!]);
    expect(loader.messagesFor('en')).not.toBe(before);
    expect(loader.messagesFor('en')).toBe(loader.messagesFor('en'));
  });
});

describe('the English of the first script', () => {
  const errorKeys: ErrorKey[] = ['TimeOutError', 'NetworkError', 'SignInUnauthorized', 'BadGatewayError', 'ServerError', 'UnknownError'];

  it.each([...errorKeys, 'SigningOut', 'FetchCatalogFailed', 'LoadPageFailed', 'LoadPageRetry', 'documentUrl'])('holds %s', (key) => {
    expect(firstLoadEnglish[key]).toBe(catalogs.en[key]);
  });

  it('holds every text of the sign-in page, also after a refused sign-in', async () => {
    const missing: string[] = [];
    const onError = (error: { code?: string; message?: string }) => {
      if (error.code === ReactIntlErrorCode.MISSING_TRANSLATION) missing.push(error.message ?? '');
    };
    const { restore } = installFakeNodes(() => ({ status: 401, statusText: 'Unauthorized', data: { message: 'bad user' } }));
    const wrap = (node: ReactNode) => (
      <Provider store={createAppStore()}>
        <IntlProvider locale="en" messages={firstLoadEnglish} onError={onError}>
          <ThemeProvider theme={builtInThemes.light}>
            <MemoryRouter initialEntries={['/signin']}>{node}</MemoryRouter>
          </ThemeProvider>
        </IntlProvider>
      </Provider>
    );
    try {
      render(wrap(<SignInPage />));
      fireEvent.change(document.getElementById('username')!, { target: { value: 'admin' } });
      fireEvent.change(document.getElementById('password')!, { target: { value: 'wrong' } });
      fireEvent.submit(document.getElementById('signInForm')!);
      await waitFor(() => expect(document.getElementById('signInError')).not.toBeNull());
    } finally {
      restore();
    }
    expect(missing).toEqual([]);
  });
});
