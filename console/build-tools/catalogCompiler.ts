// Compiles the catalogs' messages when the console is built, so the browser needs no message
// parser: a message with arguments or markup becomes its syntax tree, a plain text stays text
// (the stand-in parser of src/core/i18n/plainMessageParser.ts turns it into its own literal).
import { parse, TYPE, type MessageFormatElement } from '@formatjs/icu-messageformat-parser';
import path from 'node:path';
import vm from 'node:vm';
import type { Plugin } from 'vite';

const PLAIN_MESSAGE_PARSER = path.resolve(__dirname, '../src/core/i18n/plainMessageParser.ts');

/** A catalog section: src/locales/<language>/<section>.ts, not the files that merge sections. */
export const CATALOG_SECTION = /[\\/]src[\\/]locales[\\/](?:en|ja|de|ko)[\\/](?!index\.|firstLoad\.)[^\\/]+\.ts$/;

function isPlain(text: string, tree: MessageFormatElement[]): boolean {
  if (tree.length === 0) return text === '';
  return tree.length === 1 && tree[0].type === TYPE.literal && tree[0].value === text;
}

/** The section's messages as compiled entries; a section that is not a plain map of texts, or a malformed message, is an error. */
export function compileSection(code: string, file: string): string {
  const sandbox: { section?: unknown } = {};
  const script = code.replace(/^export default\s+/m, 'section = ');
  if (script === code) throw new Error(`${file}: a catalog section must end in "export default <map>"`);
  try {
    vm.runInNewContext(script, sandbox, { filename: file, timeout: 1000 });
  } catch (failure) {
    throw new Error(`${file}: a catalog section must be a plain map of texts (${(failure as Error).message})`);
  }
  const { section } = sandbox;
  if (typeof section !== 'object' || section === null || Array.isArray(section)) {
    throw new Error(`${file}: the default export is not a map of texts`);
  }
  const entries = Object.entries(section as Record<string, unknown>).map(([key, text]) => {
    if (typeof text !== 'string') throw new Error(`${file}: message ${key} is not a text`);
    let tree: MessageFormatElement[];
    try {
      tree = parse(text, { ignoreTag: false });
    } catch (failure) {
      throw new Error(`${file}: message ${key} is malformed (${(failure as Error).message}): ${text}`);
    }
    return `${JSON.stringify(key)}:${JSON.stringify(isPlain(text, tree) ? text : tree)}`;
  });
  return `export default {${entries.join(',\n')}};\n`;
}

/** Vite plugin: compiles every catalog section of the build (tests keep the texts and the parser). */
export function compiledCatalogs(): Plugin {
  return {
    name: 'qv-compiled-catalogs',
    apply: 'build',
    enforce: 'post',
    config: () => ({
      resolve: { alias: [{ find: /^@formatjs\/icu-messageformat-parser$/, replacement: PLAIN_MESSAGE_PARSER }] },
    }),
    transform(code, id) {
      if (!CATALOG_SECTION.test(id)) return null;
      return { code: compileSection(code, id), map: null };
    },
  };
}
