// The catalogs as the console fetches them. English comes in two steps: the texts of the pages
// before sign-in are part of the first script, the whole catalog follows with the signed-in frame
// (loadCompleteEnglish). Japanese, German and Korean are fetched the first time they are chosen.
// English fills any gap of the others. A failed fetch is not remembered, so asking again retries.
import firstLoadEnglish from '../../locales/en/firstLoad';
import { withEnglishFallback, type CatalogLanguage } from './language';

export type Messages = Record<string, string>;
type ForeignLanguage = Exclude<CatalogLanguage, 'en'>;

const foreignImports: Record<ForeignLanguage, () => Promise<{ default: Messages }>> = {
  ja: () => import('../../locales/ja'),
  de: () => import('../../locales/de'),
  ko: () => import('../../locales/ko'),
};

let english: Messages = firstLoadEnglish;
let englishLoad: Promise<void> | undefined;
const foreign = new Map<ForeignLanguage, Messages>();
const foreignLoads = new Map<ForeignLanguage, Promise<void>>();
const merged = new Map<CatalogLanguage, { english: Messages; messages: Messages }>();
const englishListeners = new Set<() => void>();

/** Fetches the whole English catalog (once; again after a failure). */
export function loadCompleteEnglish(): Promise<void> {
  if (english !== firstLoadEnglish) return Promise.resolve();
  englishLoad ??= import('../../locales/en').then(
    (module) => {
      english = module.default;
      englishListeners.forEach((listener) => listener());
    },
    (failure: unknown) => {
      englishLoad = undefined;
      throw failure;
    },
  );
  return englishLoad;
}

/** Fetches the language's catalog (English is always here). */
export function loadCatalog(language: CatalogLanguage): Promise<void> {
  if (language === 'en' || foreign.has(language)) return Promise.resolve();
  let load = foreignLoads.get(language);
  if (!load) {
    load = foreignImports[language]().then(
      (module) => {
        foreign.set(language, module.default);
      },
      (failure: unknown) => {
        foreignLoads.delete(language);
        throw failure;
      },
    );
    foreignLoads.set(language, load);
  }
  return load;
}

export function hasCatalog(language: CatalogLanguage): boolean {
  return language === 'en' || foreign.has(language);
}

/** The language's messages with the English fetched so far filling its gaps (the same object while nothing new arrived). */
export function messagesFor(language: CatalogLanguage): Messages {
  const own = language === 'en' ? undefined : foreign.get(language);
  const cached = merged.get(language);
  if (cached && cached.english === english) return cached.messages;
  const messages = own ? withEnglishFallback(english, own) : english;
  merged.set(language, { english, messages });
  return messages;
}

/** The English fetched so far, and a subscription to its completion (for useSyncExternalStore). */
export const currentEnglish = (): Messages => english;
export function subscribeToEnglish(listener: () => void): () => void {
  englishListeners.add(listener);
  return () => englishListeners.delete(listener);
}

/** Back to a console that has fetched nothing (tests of the loading itself). */
export function forgetFetchedCatalogs(): void {
  english = firstLoadEnglish;
  englishLoad = undefined;
  foreign.clear();
  foreignLoads.clear();
  merged.clear();
}
