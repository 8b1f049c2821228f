import { render, screen } from '@testing-library/react';
import { IntlProvider } from 'react-intl';
import { catalogs } from '../../locales';
import { onIntlError } from './I18nProvider';
import { loadCatalog, messagesFor } from './catalogLoader';
import { catalogLanguage, withEnglishFallback } from './language';
import { Message } from './Message';
import { useDateText, useMessageText } from './useMessageText';

describe('language choice', () => {
  it.each([
    ['ja-JP', 'ja'], ['ja', 'ja'], ['de-AT', 'de'], ['ko', 'ko'], ['ko-KR', 'ko'],
    ['fr-FR', 'en'], ['zh', 'en'], ['en-US', 'en'], [undefined, 'en'], ['', 'en'],
  ])('%s gives the %s catalog', (tag, language) => {
    expect(catalogLanguage(tag)).toBe(language);
  });
});

function Probe({ id, values }: { id: string; values?: Record<string, string> }) {
  const msg = useMessageText();
  return <div data-testid="text">{msg(id, values)}</div>;
}

function DateProbe({ value }: { value: Date }) {
  const dateText = useDateText();
  return <div data-testid="date">{dateText(value)}</div>;
}

const renderIn = (locale: string, messages: Record<string, string>, node: JSX.Element) =>
  render(<IntlProvider locale={locale} messages={messages} onError={onIntlError}>{node}</IntlProvider>);

describe('message lookup', () => {
  it('falls back to English and then to the key', () => {
    const messages = withEnglishFallback({ Both: 'english both', OnlyEnglish: 'english only' }, { Both: 'japanese both' });
    renderIn('ja', messages, <><Message id="Both" /><Message id="OnlyEnglish" /><Message id="NoSuchKeyAnywhere" /></>);
    expect(document.getElementById('Both')?.textContent).toBe('japanese both');
    expect(document.getElementById('OnlyEnglish')?.textContent).toBe('english only');
    expect(document.getElementById('NoSuchKeyAnywhere')?.textContent).toBe('NoSuchKeyAnywhere');
  });

  it('uses English where a catalog lacks a key', async () => {
    await loadCatalog('ja');
    expect(messagesFor('ja').Help).toBe(catalogs.ja.Help);
    expect(messagesFor('en').Help).toBe('Help');
  });

  it('breaks lines at {br} and shows {lt}b{gt} literally', () => {
    renderIn('en', { Lines: 'one{br}two', Literal: '{lt}b{gt} stays text', Bold: 'a <b>bold</b> word' }, (
      <><Message id="Lines" /><Message id="Literal" /><Message id="Bold" /></>
    ));
    expect(document.getElementById('Lines')?.innerHTML).toBe('one<br>two');
    expect(document.getElementById('Literal')?.textContent).toBe('<b> stays text');
    expect(document.getElementById('Literal')?.querySelector('b')).toBeNull();
    expect(document.getElementById('Bold')?.querySelector('b')?.textContent).toBe('bold');
  });

  it('gives plain text with values and line feeds', () => {
    renderIn('en', { Server: 'Server: { server }{br}next' }, <Probe id="Server" values={{ server: 'node1' }} />);
    expect(screen.getByTestId('text').textContent).toBe('Server: node1\nnext');
  });

  it('formats dates in the full browser locale', () => {
    const when = new Date(Date.UTC(2026, 11, 15, 12, 0, 0));
    renderIn('fr-FR', catalogs.en, <DateProbe value={when} />);
    expect(screen.getByTestId('date').textContent).toContain('décembre');
  });

  it('raises formatting errors other than a missing translation', () => {
    expect(() => onIntlError({ code: 'MISSING_TRANSLATION' })).not.toThrow();
    expect(() => onIntlError({ code: 'FORMAT_ERROR' })).toThrow();
  });
});
