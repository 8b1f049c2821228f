// The four catalogs by language.
import de from './de';
import en from './en';
import ja from './ja';
import ko from './ko';

export type CatalogLanguage = 'en' | 'ja' | 'de' | 'ko';

export const catalogs: Record<CatalogLanguage, Record<string, string>> = { en, ja, de, ko };
