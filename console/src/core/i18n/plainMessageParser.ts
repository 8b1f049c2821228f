// Stands in for the message parser in the built console. The build compiles every catalog message
// with arguments or markup into its syntax tree, so only plain texts reach this point at run time.
import { TYPE, type MessageFormatElement } from '@formatjs/icu-messageformat-parser/lib/types.js';

export * from '@formatjs/icu-messageformat-parser/lib/types.js';

/** Any character that would make a text more than its own literal. */
const SYNTAX = /[{}<>]|''/;

export function parse(message: string): MessageFormatElement[] {
  if (SYNTAX.test(message)) throw new Error(`The message was not compiled when the console was built: ${message}`);
  return message === '' ? [] : [{ type: TYPE.literal, value: message }];
}

export const _Parser = undefined;
