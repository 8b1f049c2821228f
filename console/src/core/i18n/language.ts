// The console's language follows the browser: its tag's first two letters pick the catalog,
// while dates use the full tag.
import type { CatalogLanguage } from '../../locales';

export type { CatalogLanguage };

export function catalogLanguage(tag: string | undefined): CatalogLanguage {
  const prefix = (tag ?? '').slice(0, 2).toLowerCase();
  return prefix === 'ja' || prefix === 'de' || prefix === 'ko' ? prefix : 'en';
}

export function withEnglishFallback(english: Record<string, string>, own: Record<string, string>): Record<string, string> {
  return { ...english, ...own };
}

export function browserLanguageTag(): string {
  return (typeof navigator !== 'undefined' && navigator.language) || 'en';
}
