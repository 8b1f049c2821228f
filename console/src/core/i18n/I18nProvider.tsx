// Provides the catalog of the browser's language; a missing translation is not an error.
import { useMemo, type ReactNode } from 'react';
import { IntlProvider, ReactIntlErrorCode } from 'react-intl';
import { browserLanguageTag, catalogLanguage, messagesFor } from './language';

interface IntlErrorLike {
  code?: string;
}

export function onIntlError(error: IntlErrorLike): void {
  if (error.code === ReactIntlErrorCode.MISSING_TRANSLATION) return;
  throw error;
}

export function I18nProvider({ languageTag, children }: { languageTag?: string; children: ReactNode }) {
  const tag = languageTag ?? browserLanguageTag();
  const messages = useMemo(() => messagesFor(catalogLanguage(tag)), [tag]);
  return (
    <IntlProvider locale={tag} defaultLocale="en" messages={messages} onError={onIntlError}>
      {children}
    </IntlProvider>
  );
}
