// @vitest-environment node
// Compiling catalog sections at build time: plain texts stay texts, the rest become syntax trees
// that format exactly as their texts do, and a bad section or message stops the build.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { IntlMessageFormat } from 'intl-messageformat';
import { transformWithOxc } from 'vite';
import { parse as plainParse } from '../src/core/i18n/plainMessageParser';
import { CATALOG_SECTION, compileSection } from './catalogCompiler';

const LOCALES = join(__dirname, '../src/locales');

function compiledMessages(code: string): Record<string, unknown> {
  const json = code.replace(/^export default /, '').replace(/;\s*$/, '');
  return JSON.parse(json);
}

// Every argument a message may name: tags wrap their content, other names show themselves.
const TAGS = new Set(['b', 'ul', 'ol', 'li']);
const values = new Proxy({}, {
  has: () => true,
  get: (_target, name) => (TAGS.has(String(name)) ? (chunks: unknown[]) => `[${String(name)}]${chunks.join('')}[/${String(name)}]` : `<${String(name)}>`),
});
const format = (message: unknown) => String(new IntlMessageFormat(message as string, 'en').format(values as Record<string, string>));

describe('compileSection', () => {
  it.each([
    ['a plain text', 'Help', 'Help'],
    ['an apostrophe alone', "Don't stop", "Don't stop"],
    ['an empty text', '', ''],
  ])('keeps %s as text', (_case, text, expected) => {
    expect(compiledMessages(compileSection(`const s = { K: ${JSON.stringify(text)} };\nexport default s;`, 's.ts')).K).toBe(expected);
  });

  it.each([
    ['an argument', 'Server: { server }'],
    ['markup', 'a <b>bold</b> word'],
    ['a line break and literal brackets', 'one{br}two {lt}b{gt}'],
    ['quoted braces', "'{'literal'}'"],
    ['a doubled apostrophe', "It''s"],
  ])('compiles %s to a tree that formats as the text does', (_case, text) => {
    const compiled = compiledMessages(compileSection(`const s = { K: ${JSON.stringify(text)} };\nexport default s;`, 's.ts')).K;
    expect(Array.isArray(compiled)).toBe(true);
    expect(format(compiled)).toBe(format(text));
  });

  it.each([
    ['a malformed message', 'const s = { Broken: "a {server" };\nexport default s;', /Broken is malformed/],
    ['a value that is not a text', 'const s = { N: 1 };\nexport default s;', /N is not a text/],
    ['a section that imports', 'import x from "./x";\nexport default x;', /plain map of texts/],
    ['a section without a default export', 'export const s = {};', /export default/],
  ])('refuses %s', (_case, code, error) => {
    expect(() => compileSection(code, 's.ts')).toThrow(error);
  });
});

describe('the catalogs as built', () => {
  const sections = readdirSync(LOCALES, { recursive: true, encoding: 'utf8' })
    .map((file) => join(LOCALES, file))
    .filter((path) => CATALOG_SECTION.test(path));

  it('finds the sections but not the files that merge them', () => {
    expect(sections.some((path) => path.endsWith(join('en', 'general.ts')))).toBe(true);
    expect(sections.some((path) => /index\.ts$|firstLoad\.ts$/.test(path))).toBe(false);
  });

  it('compiles every section, each message formatting as its text does', async () => {
    for (const path of sections) {
      const { code } = await transformWithOxc(readFileSync(path, 'utf8'), path);
      const compiled = compiledMessages(compileSection(code, path));
      const source = (await import(path)).default as Record<string, string>;
      expect(Object.keys(compiled)).toEqual(Object.keys(source));
      for (const [key, text] of Object.entries(source)) {
        expect([path, key, format(compiled[key])]).toEqual([path, key, format(text)]);
      }
    }
  });
});

describe('the stand-in parser', () => {
  it('turns a plain text into its literal', () => {
    expect(plainParse('Help')).toEqual([{ type: 0, value: 'Help' }]);
    expect(plainParse('')).toEqual([]);
  });

  it.each(['{server}', 'a <b>b</b>', "It''s"])('refuses %s, which the build should have compiled', (text) => {
    expect(() => plainParse(text)).toThrow(/not compiled/);
  });
});
