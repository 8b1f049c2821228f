// The four catalogs hold one key set, and every key the code names literally exists.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { catalogs } from '.';

const SOURCE_ROOT = join(__dirname, '..');

// Keys that deliberately have no catalog entry and show as themselves.
const SHOWN_AS_THEMSELVES = new Set([
  'Your network is unavailable. Please check your internet connection.',
  'Failed',
  'EditServerPropertiesFailed',
  'FetchResourceHierarchyFailed',
]);

// The calls that take a message key as their first literal argument.
const KEY_PATTERNS = [
  /<Message\s+id=["']([^"']+)["']/g,
  /\bmsg\(\s*'([^']+)'/g,
  /\bmessageKey\(\s*'([^']+)'/g,
  /\b(?:notifyFailure|failWith)\(\s*dispatch,\s*'([^']+)'/g,
  /\bnotify\(\s*'([^']+)'/g,
  /addError\(\{\s*name:\s*'([^']+)'/g,
  /\b(?:labelKey|headingKey):\s*'([^']+)'/g,
  /\btitleKeys(?:=\{|:\s*)\[([^\]]+)\]/g,
];

function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return name === 'locales' || name === 'test' ? [] : sourceFiles(path);
    return /\.tsx?$/.test(name) && !/\.test\.tsx?$/.test(name) ? [path] : [];
  });
}

function keysNamedInCode(): Map<string, string> {
  const found = new Map<string, string>();
  for (const file of sourceFiles(SOURCE_ROOT)) {
    const text = readFileSync(file, 'utf8');
    for (const pattern of KEY_PATTERNS) {
      for (const match of text.matchAll(pattern)) {
        const keys = pattern.source.includes('titleKeys') ? [...match[1].matchAll(/'([^']+)'/g)].map((m) => m[1]) : [match[1]];
        keys.forEach((key) => found.set(key, file.slice(SOURCE_ROOT.length + 1)));
      }
    }
  }
  return found;
}

describe('catalogs', () => {
  const english = Object.keys(catalogs.en).sort();

  it.each(['ja', 'de', 'ko'] as const)('%s holds exactly the English keys', (language) => {
    expect(Object.keys(catalogs[language]).sort()).toEqual(english);
  });

  it.each(['ja', 'de', 'ko'] as const)('%s is translated, not copied', (language) => {
    const copied = english.filter((key) => catalogs[language][key] === catalogs.en[key]);
    // Product names, addresses, role names that read the same and legal lines may match.
    expect(copied.length).toBeLessThan(english.length / 10);
  });

  it('has an entry for every key the code names', () => {
    const named = keysNamedInCode();
    expect(named.size).toBeGreaterThan(40);
    const missing = [...named.entries()].filter(([key]) => !(key in catalogs.en) && !SHOWN_AS_THEMSELVES.has(key));
    expect(missing).toEqual([]);
  });

  it('keeps the keys that must show as themselves out of every catalog', () => {
    for (const key of SHOWN_AS_THEMSELVES) expect(key in catalogs.en).toBe(false);
  });
});
