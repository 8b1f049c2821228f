// English is part of the first script and fills every gap; the other catalogs are fetched the
// first time their language is chosen. A failed fetch is not remembered, so a later choice of the
// same language tries again.
import english from '../../locales/en';
import { withEnglishFallback, type CatalogLanguage } from './language';

export type Messages = Record<string, string>;
type ForeignLanguage = Exclude<CatalogLanguage, 'en'>;
type CatalogImport = () => Promise<{ default: Messages }>;

export const englishMessages: Messages = english;

const imports: Record<ForeignLanguage, CatalogImport> = {
  ja: () => import('../../locales/ja'),
  de: () => import('../../locales/de'),
  ko: () => import('../../locales/ko'),
};

const loads = new Map<CatalogLanguage, Promise<Messages>>();
const loaded = new Map<CatalogLanguage, Messages>([['en', englishMessages]]);

/** The language's messages with English filled in. */
export function loadMessages(language: CatalogLanguage): Promise<Messages> {
  const done = loaded.get(language);
  if (done) return Promise.resolve(done);
  let load = loads.get(language);
  if (!load) {
    load = imports[language as ForeignLanguage]().then(
      (module) => {
        const messages = withEnglishFallback(englishMessages, module.default);
        loaded.set(language, messages);
        return messages;
      },
      (failure: unknown) => {
        loads.delete(language);
        throw failure;
      },
    );
    loads.set(language, load);
  }
  return load;
}

/** The language's messages if they are already here (English always is). */
export function loadedMessages(language: CatalogLanguage): Messages | undefined {
  return loaded.get(language);
}

/** Forgets every fetched catalog but English (tests start from a cold console). */
export function forgetLoadedCatalogs(): void {
  loads.clear();
  for (const language of [...loaded.keys()]) if (language !== 'en') loaded.delete(language);
}
