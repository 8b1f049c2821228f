// Provides the catalog of the browser's language; a missing translation is not an error.
// A catalog that is not here yet is fetched while the last one stays shown (at start nothing is
// shown until it arrives, so no key and no English text flashes by); one that cannot be fetched
// leaves English in place and is reported through useCatalogFailure.
import { createContext, useContext, useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import { IntlProvider, ReactIntlErrorCode } from 'react-intl';
import { currentEnglish, hasCatalog, loadCatalog, messagesFor, subscribeToEnglish } from './catalogLoader';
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
const ShownLanguageContext = createContext<CatalogLanguage>('en');

/** The catalog that could not be fetched, until the user dismisses the report. */
export function useCatalogFailure(): CatalogFailure | undefined {
  return useContext(CatalogFailureContext);
}

/** The language whose catalog is shown (English while another one is missing). */
export function useShownLanguage(): CatalogLanguage {
  return useContext(ShownLanguageContext);
}

function failureText(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

export function I18nProvider({ languageTag, children }: { languageTag?: string; children: ReactNode }) {
  const tag = languageTag ?? browserLanguageTag();
  const language = catalogLanguage(tag);
  const [shown, setShown] = useState<CatalogLanguage | undefined>(() => (hasCatalog(language) ? language : undefined));
  const [failure, setFailure] = useState<Omit<CatalogFailure, 'dismiss'>>();
  // Drawn again when the whole English catalog arrives (messagesFor then gives the fuller map).
  useSyncExternalStore(subscribeToEnglish, currentEnglish);

  useEffect(() => {
    if (hasCatalog(language)) {
      setShown(language);
      return undefined;
    }
    let current = true;
    loadCatalog(language).then(
      () => {
        if (current) setShown(language);
      },
      (fault: unknown) => {
        if (!current) return;
        setShown('en');
        setFailure({ language, detail: failureText(fault) });
      },
    );
    return () => {
      current = false;
    };
  }, [language]);

  const messages = shown && messagesFor(shown);
  const report = useMemo(() => failure && { ...failure, dismiss: () => setFailure(undefined) }, [failure]);
  if (!shown || !messages) return null;
  return (
    <IntlProvider locale={tag} defaultLocale="en" messages={messages} onError={onIntlError}>
      <ShownLanguageContext.Provider value={shown}>
        <CatalogFailureContext.Provider value={report}>{children}</CatalogFailureContext.Provider>
      </ShownLanguageContext.Provider>
    </IntlProvider>
  );
}
