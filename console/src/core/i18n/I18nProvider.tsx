// Provides the catalog of the browser's language; a missing translation is not an error.
// A catalog that is not here yet is fetched while the last one stays shown (at start, nothing is
// shown until it arrives, so no key or English text flashes by); one that cannot be fetched
// leaves English in place and is reported through useCatalogFailure.
import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { IntlProvider, ReactIntlErrorCode } from 'react-intl';
import { englishMessages, loadMessages, loadedMessages, type Messages } from './catalogLoader';
import { browserLanguageTag, catalogLanguage, type CatalogLanguage } from './language';

interface IntlErrorLike {
  code?: string;
}

export function onIntlError(error: IntlErrorLike): void {
  if (error.code === ReactIntlErrorCode.MISSING_TRANSLATION) return;
  throw error;
}

export interface CatalogFailure {
  language: CatalogLanguage;
  detail: string;
  dismiss: () => void;
}

const CatalogFailureContext = createContext<CatalogFailure | undefined>(undefined);

/** The catalog that could not be fetched, until the user dismisses the report. */
export function useCatalogFailure(): CatalogFailure | undefined {
  return useContext(CatalogFailureContext);
}

interface Shown {
  language: CatalogLanguage;
  messages: Messages;
}

function failureText(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

export function I18nProvider({ languageTag, children }: { languageTag?: string; children: ReactNode }) {
  const tag = languageTag ?? browserLanguageTag();
  const language = catalogLanguage(tag);
  const [shown, setShown] = useState<Shown | undefined>(() => {
    const messages = loadedMessages(language);
    return messages && { language, messages };
  });
  const [failure, setFailure] = useState<Omit<CatalogFailure, 'dismiss'>>();

  useEffect(() => {
    const messages = loadedMessages(language);
    if (messages) {
      setShown((current) => (current?.messages === messages ? current : { language, messages }));
      return undefined;
    }
    let current = true;
    loadMessages(language).then(
      (fetched) => {
        if (current) setShown({ language, messages: fetched });
      },
      (fault: unknown) => {
        if (!current) return;
        setShown({ language: 'en', messages: englishMessages });
        setFailure({ language, detail: failureText(fault) });
      },
    );
    return () => {
      current = false;
    };
  }, [language]);

  const report = useMemo(() => failure && { ...failure, dismiss: () => setFailure(undefined) }, [failure]);
  if (!shown) return null;
  return (
    <IntlProvider locale={tag} defaultLocale="en" messages={shown.messages} onError={onIntlError}>
      <CatalogFailureContext.Provider value={report}>{children}</CatalogFailureContext.Provider>
    </IntlProvider>
  );
}
